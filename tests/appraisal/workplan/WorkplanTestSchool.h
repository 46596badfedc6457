#pragma once

#include "appraisal/scoring/ScoringTestSchool.h"
#include "appraisal/paging/PagedStandardWindow.h"
#include "appraisal/register/EducatorWindows.h"
#include "common/SessionState.h"
#include "platform/grid/GridSheet.h"

#include <QCoreApplication>

// The test school with the register's windows registered, the work plan's
// opened as the register opens them, with the data year of the test clock.
class WorkplanTestSchool : public ScoringTestSchool {
protected:
    void SetUp() override
    {
        ScoringTestSchool::SetUp();
        registerEducatorWindows();
        gCurrentYear = QString::number(Year);
        gProfID = QStringLiteral("3");
    }
    void TearDown() override
    {
        m_window.reset();
        ScoringTestSchool::TearDown();
    }

    // Made through the register's factory and shown; nullptr when the show
    // ended at once, before or during its first load.
    appraisal::PagedStandardWindow* open(EducatorWindow which, qint64 educatorId)
    {
        m_window = makeEducatorWindow(which, educatorId);
        auto* window = dynamic_cast<appraisal::PagedStandardWindow*>(m_window.get());
        EXPECT_NE(window, nullptr);
        window->show();
        QCoreApplication::sendPostedEvents();
        return window->isVisible() ? window : nullptr;
    }

    void setPostLevel(int edId, const db::Value& postLevel)
    {
        school().execute(QStringLiteral("UPDATE Educators SET PostLevel = ? WHERE EdID = ?"), {postLevel, edId});
    }

    static std::vector<qint64> keysShown(const grid::GridSheet& grid, int keyCol)
    {
        std::vector<qint64> keys;
        for (int row = 9; row < grid.RowCount(); ++row)
            keys.push_back(grid.GetCellText(keyCol, row).toLongLong());
        return keys;
    }

    std::unique_ptr<QDialog> m_window;
};
