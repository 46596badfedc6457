#pragma once

#include "appraisal/register/PerEducatorWindow.h"
#include "common/RecordWindow.h"

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace grid {
class GridSheet;
}

namespace appraisal {

// What one paged-standard window differs in from another apart from its sheet
// and its data routines.
struct PagedStandardConfig {
    // The window's name: its object name and the location in error reports.
    QString windowName;
    QString caption;
    QString printTitle;
    // The export title is this, the educator's id, ", ", the standard number,
    // " of ", the standard count and ")".
    QString exportTitlePrefix;
    QString exportSheetName;
    // Design sizes in twips: the sheet frame, and the height of both frames.
    int gridFrameWidth = 15975;
    int frameHeight = 9855;
    // The column made the active cell in the first item row after a load.
    int activeColAfterLoad = 8;
    // Edits are tracked: an edit marked through unsaved() turns Save yellow,
    // and Next, Previous, Done, the close box and Esc ask before they leave
    // unsaved edits.
    bool tracksEdits = false;
    // With tracked edits, every change the user makes to a cell of the sheet
    // is an edit; otherwise the subclass judges its changes and marks them.
    bool everyCellChangeIsAnEdit = false;
    // With tracked edits, Save without edits says "Nothing to Save.", and
    // Print and Export refuse while Save is yellow.
    bool savesAndOutputsOnlyEdits = false;
};

// The window that shows one educator's data one performance standard at a
// time: the sheet on the left; on the right the counter ("Standard", number
// "  of  " count), Next and Previous, Save, Export, Print and Done.
//
// How a subclass uses it: pass its configuration, build its sheet on gridPL,
// and implement the hooks below. The base runs them in this order:
//   - the load: SetupGrid(), FormReset(), getEducatorData() (which reads the
//     educator, fills the header and calls setStandardCount()); false closes
//     the window before it appears;
//   - after the first show, on Next and Previous, and after a save:
//     FormReset(), then loadStandard() in the busy state; false closes the
//     window;
//   - Save: ("Nothing to Save." without edits when so configured), the question
//     saveQuestion(), saveStandard() in the busy state, the reload of the
//     standard shown, then showSaved();
//   - Print and Export hand the sheet over between the print and the screen
//     borders; layoutGrid() after every resize of the sheet.
// A tracking subclass that judges its changes marks every edit of the user
// through unsaved().
class PagedStandardWindow : public PerEducatorWindow<RecordWindow> {
    Q_OBJECT

public:
    explicit PagedStandardWindow(PagedStandardConfig config, QWidget* parent = nullptr);
    ~PagedStandardWindow() override;

    // The standard shown (0: none before the first show) and the count of
    // the post level.
    int standardNumber() const { return m_standard; }
    int standardCount() const { return m_standardCount; }

    QGroupBox* frameGrid = nullptr;
    grid::GridSheet* gridPL = nullptr;
    QGroupBox* frameControls = nullptr;
    QLabel* lblStandard = nullptr;
    QLabel* txtStandardID = nullptr;
    QLabel* lblStandardOf = nullptr;
    QLabel* txtStandardMax = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDone = nullptr;

protected:
    virtual void SetupGrid() = 0;
    virtual void FormReset() = 0;
    virtual bool getEducatorData() = 0;
    virtual bool loadStandard() = 0;
    virtual bool saveStandard() = 0;
    virtual void layoutGrid() {}
    virtual QString saveQuestion() const;
    virtual void showSaved();

    const PagedStandardConfig& config() const { return m_config; }
    void setStandardCount(int count);

    // Further controls of a subclass: one at the top of the control frame,
    // and one just above Save (the gap above it narrows to make room).
    void addControlAtTop(QWidget* control);
    void addControlAboveSave(QWidget* control);

private:
    void activateFirstItem();
    void showLeftEdge();

    bool Form_Load() override;
    void Form_FirstShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void buildControls();

    // Shows the standard: the counter and the paging buttons follow it, the
    // sheet is reset and the standard loaded.
    void showStandard(int number);
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdExport_Click();
    void cmdDone_Click();
    void gridSetBorders(bool screen);
    QString exportTitle() const;

    PagedStandardConfig m_config;
    QVBoxLayout* m_controls = nullptr;
    QSpacerItem* m_gapAboveSave = nullptr;
    int m_topControls = 0;
    int m_standard = 0;
    int m_standardCount = 0;
};

}  // namespace appraisal
