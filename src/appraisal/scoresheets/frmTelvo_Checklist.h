#pragma once

#include "appraisal/scoresheets/ChecklistRules.h"
#include "appraisal/scoresheets/SheetWindow.h"
#include "common/SliceSave.h"

namespace grid {
class GridSheet;
}

namespace scoresheets {

// One educator's pre-evaluation checklist of the data year: for each
// question of the post level a Yes or No and a comment.
class frmTelvo_Checklist : public SheetWindow {
    Q_OBJECT

public:
    explicit frmTelvo_Checklist(QWidget* parent = nullptr);
    ~frmTelvo_Checklist() override;

    // The sheet's fixed rows: the header, the headings, the hidden template;
    // item rows follow.
    static constexpr int TemplateRow = 5;
    static constexpr int FirstItemRow = 6;
    static constexpr int YesCol = 4;
    static constexpr int NoCol = 5;
    static constexpr int CommentCol = 6;

    grid::GridSheet* gridCheckList = nullptr;

protected:
    bool loadSheet() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // On paper only the ticked boxes show.
    PaperLayout paperLayout() override;

private:
    void buildControls();
    void SetupGrid();
    void FormReset();
    bool getEducator();
    bool CheckListBuild();
    bool CheckListLoad();
    bool CheckListValidate();
    bool CheckListSave();
    void gridSetBorders(bool screenMode);
    void layoutGrid();
    void fitRow(int row);
    std::vector<ChecklistEntry> entries() const;

    void gridCheckList_ButtonClicked(int col, int row);
    void gridCheckList_Change(int col, int row);
    void cmdSave_Click();

    SliceSave m_saved;
    int m_postLevel = 0;
};

}  // namespace scoresheets
