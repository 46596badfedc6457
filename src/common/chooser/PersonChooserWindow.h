#pragma once

#include "common/RecordWindow.h"
#include "common/chooser/ChooserLists.h"
#include "common/chooser/PersonChooserConfig.h"

#include <QLabel>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace grid {
class GridSheet;
}

namespace chooser {

// The person chooser: the record's detail sheet on top, the people who may
// still be chosen and the people chosen for the year side by side with their
// counters, ">" and "<" between them, and Save, Export, Print and Done. The
// configuration decides who the people are, where the choice is kept, and
// every text. It is shown modally; showing it loads it, and a record that
// cannot be loaded closes it before it appears.
class PersonChooserWindow : public RecordWindow {
    Q_OBJECT

public:
    explicit PersonChooserWindow(PersonChooserConfig config, QWidget* parent = nullptr);
    ~PersonChooserWindow() override;

    QGroupBox* frameDetails = nullptr;
    grid::GridSheet* gridDetails = nullptr;
    QGroupBox* frameLists = nullptr;
    QLabel* lblAvailable = nullptr;
    QListWidget* lstAvailable = nullptr;
    QLabel* lblCountAvailable = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdDeselect = nullptr;
    QLabel* lblSelected = nullptr;
    QListWidget* lstSelected = nullptr;
    QLabel* lblCountSelected = nullptr;
    QLabel* lblCurrentYear2 = nullptr;
    QLabel* lblCurrentYear = nullptr;
    QGroupBox* frameControls = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDone = nullptr;

Q_SIGNALS:
    // After every successful save, while the window is still open.
    void saved();

protected:
    bool Form_Load() override;
    // The first showing after a successful load fills the lists, once.
    void Form_FirstShow() override;

private:
    void buildControls();

    void ClearDetails();
    bool LoadDetails();
    // Each is false after its error report: the list does not hold what is
    // stored.
    bool LoadSelected();
    bool LoadAvailable();
    // The counters follow the lists; each move button is enabled while its
    // list has entries.
    void showCounts();
    void showLists(int availableHighlight, int selectedHighlight);

    void cmdSelect_Click();
    void cmdDeselect_Click();
    void cmdSave_Click();
    bool SaveMembers();
    void gridSetBorders(bool remove);
    void cmdPrint_Click();
    void cmdExport_Click();
    void cmdDone_Click();

    PersonChooserConfig m_config;
    ChoiceStore m_store;
    ChooserLists m_lists;
    qint64 m_year = 0;  // the calendar year the lists were read in
};

}  // namespace chooser
