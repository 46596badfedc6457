#pragma once

#include "common/chooser/ChoiceStore.h"
#include "common/chooser/DetailSheet.h"

#include <QString>

#include <functional>
#include <memory>

namespace chooser {

// Everything in which one person chooser differs from another: who the
// people are and where the choice is kept, the detail sheet on top, and the
// window's texts, control names and error-report labels.
struct PersonChooserConfig {
    // The window's name: its object name and the location in error reports.
    QString windowName;
    QString caption;

    struct Names {
        QString detailFrame;
        QString detailGrid;
        QString listsFrame;
        QString availableCaption;
        QString availableList;
        QString selectedCaption;
        QString selectedList;
    } names;

    struct Texts {
        QString detailFrameTitle;
        QString availableLabel;
        QString selectedLabel;
        QString tooManyChosen;     // Select while someone is chosen
        QString archivedQuestion;  // Deselect of an archived person
        QString sectionWord;       // between the year and the count in the members section's title
        QString printTitle;
        QString exportTitlePrefix;  // followed by the record's key and ")"
        QString exportSheetName;
    } texts;

    struct RoutineLabels {
        QString loadAvailable;
        QString loadSelected;
        QString save;
    } labels;

    // True: the two lists share the frame's width; false: they keep their
    // designed width.
    bool listsShareWidth = true;

    PersonTable persons;
    ChoiceTable choices;
    // Which current people are offered for the record; it may read the record.
    std::function<SqlCondition(const db::Connection&, qint64 recordId)> candidates;

    std::shared_ptr<const DetailSheet> detailSheet;
};

}  // namespace chooser
