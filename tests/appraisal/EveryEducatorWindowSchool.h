#pragma once

#include "appraisal/devneeds/NeedsTestSchool.h"
#include "appraisal/register/EducatorWindowKinds.h"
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

    // The register's window of the kind for the educator, shown; none, after
    // a failure that names the kind, when the kind opens no window.
    static std::unique_ptr<QDialog> showWindow(EducatorWindow kind, int edId)
    {
        std::unique_ptr<QDialog> window = makeEducatorWindow(kind, edId);
        if (window == nullptr)
            ADD_FAILURE() << "the kind " << EnumeratorName(kind) << " opens no window";
        else
            window->show();
        return window;
    }

    // Every per-educator window of each educator, as the register opens it
    // for the principal, shown and handed to visit; the work plan has no
    // post level 1, and the register never opens it for one. A kind without
    // a row or a window fails by its name, and the others go on.
    void forEachPerEducatorWindow(const std::function<void(QDialog&)>& visit)
    {
        signIn(schooldb::fixture::user::Principal);
        for (const EducatorWindow kind : EducatorWindowKinds()) {
            for (int edId : Educators) {
                if (kind == EducatorWindow::Workplan && edId == schooldb::fixture::SpecialEducator)
                    continue;
                SCOPED_TRACE(testing::Message() << "window " << EnumeratorName(kind) << ", educator " << edId);
                std::unique_ptr<QDialog> window = showWindow(kind, edId);
                if (window == nullptr)
                    break;
                QCoreApplication::sendPostedEvents();
                visit(*window);
            }
        }
    }
};
