#pragma once

#include "appraisal/devneeds/NeedsTestSchool.h"
#include "appraisal/register/EducatorWindows.h"
#include "appraisal/scoresheets/frmTelvo_SummativeScoreSheet.h"
#include "schooldb/TestSchool.h"
#include "support/EnumeratorName.h"
#include "support/StartupStateReset.h"

#include <QCoreApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The test school on which every window of TelvoMain opens: the register's
// and the summative score sheet's windows registered, and an educator of
// each post level whose year every per-educator window can show.
class EveryEducatorWindowSchool : public NeedsTestSchool {
protected:
    static constexpr int Educators[] = {schooldb::fixture::SpecialEducator, schooldb::fixture::HodA,
                                        schooldb::fixture::DeputyA, schooldb::fixture::Principal,
                                        schooldb::fixture::PostLevel5};

    void SetUp() override
    {
        NeedsTestSchool::SetUp();
        registerEducatorWindows();
        registerSummativeScoreSheetWindow();
    }
    void TearDown() override
    {
        ForgetProgramStartup();
        NeedsTestSchool::TearDown();
    }

    // Each educator's final scores of every standard and, from post level 3
    // on, every descriptor chosen.
    void seedEducatorsYear()
    {
        for (int edId : Educators) {
            for (int standard = 1; standard <= 7; ++standard) {
                storeFinalScore(edId, standard, 20);
                if (edId != schooldb::fixture::SpecialEducator && edId != schooldb::fixture::HodA)
                    chooseAll(edId, standard);
            }
        }
    }

    // Every per-educator window of each educator, as the register opens it
    // for the principal, shown and handed to visit; the work plan has no
    // post level 1, and the register never opens it for one.
    void forEachPerEducatorWindow(const std::function<void(QDialog&)>& visit)
    {
        signIn(schooldb::fixture::user::Principal);
        for (int kind = 0; kind < EducatorWindowCount; ++kind) {
            for (int edId : Educators) {
                if (static_cast<EducatorWindow>(kind) == EducatorWindow::Workplan
                    && edId == schooldb::fixture::SpecialEducator)
                    continue;
                SCOPED_TRACE(testing::Message() << "window " << EnumeratorName(static_cast<EducatorWindow>(kind))
                                                << ", educator " << edId);
                std::unique_ptr<QDialog> window = makeEducatorWindow(static_cast<EducatorWindow>(kind), edId);
                window->show();
                QCoreApplication::sendPostedEvents();
                visit(*window);
            }
        }
    }
};
