#pragma once

#include "appraisal/register/EducatorWindowTestSchool.h"
#include "appraisal/scoresheets/ScoreSheetWindows.h"

// The per-educator window test school with the score-sheet windows
// registered.
template <typename Window, EducatorWindow Which>
class SheetWindowTest : public EducatorWindowTestSchool<Window, Which> {
protected:
    void SetUp() override
    {
        EducatorWindowTestSchool<Window, Which>::SetUp();
        registerScoreSheetWindows();
    }
};
