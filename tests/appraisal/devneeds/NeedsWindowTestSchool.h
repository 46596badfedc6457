#pragma once

#include "appraisal/devneeds/NeedBlockLayout.h"
#include "appraisal/devneeds/NeedsTestSchool.h"
#include "appraisal/devneeds/frmTelvo_IdentifiedDevNeeds.h"
#include "appraisal/register/EducatorWindowTestSchool.h"
#include "common/ButtonMark.h"
#include "platform/grid/GridSheet.h"
#include "support/UserEdit.h"

#include <QString>

// The needs test school for the development needs window, and what the user
// sees and does on its needs sheets.
class NeedsWindowTestSchool
    : public EducatorWindowTestSchool<devneeds::frmTelvo_IdentifiedDevNeeds, EducatorWindow::DevelopmentNeeds,
                                      NeedsTestSchool> {
protected:
    // Whether Save is marked: there are unsaved changes.
    static bool yellow(const devneeds::frmTelvo_IdentifiedDevNeeds& window) { return IsButtonMarked(window.cmdSave); }
    // Typing into a text of a need: the cell changes, then the grid tells.
    static void type(grid::GridSheet& grid, int row, const QString& text)
    {
        UserEditsCell(grid, devneeds::EntryCol, row, text);
    }
};
