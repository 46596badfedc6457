#pragma once

#include "appraisal/register/RegisterTestSchool.h"
#include "support/PrintToPdf.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// The test school for one per-educator window: a user signed in, the data
// year set, the register's windows registered, and the window made through
// its registered factory as the register makes it. School is the test school
// the window reads.
template <class Window, EducatorWindow Kind, class School = RegisterTestSchool>
class EducatorWindowTestSchool : public School {
protected:
    void SetUp() override
    {
        School::SetUp();
        registerEducatorWindows();
        this->signIn(schooldb::fixture::user::Profile3);
        gCurrentYear = QString::number(School::Year);
    }
    void TearDown() override
    {
        m_window.reset();
        School::TearDown();
    }

    // The window for the educator, not yet shown; it replaces the one before.
    Window* make(qint64 edId)
    {
        m_window = makeEducatorWindow(Kind, edId);
        auto* window = dynamic_cast<Window*>(m_window.get());
        EXPECT_NE(window, nullptr);
        return window;
    }
    Window& open(qint64 edId)
    {
        Window* window = make(edId);
        if (window == nullptr)
            throw std::runtime_error("the window was not made");
        window->show();
        EXPECT_TRUE(window->isVisible());
        return *window;
    }
    // The window for the educator once its row has lost its name (surname
    // and initials Null), as a school's own data may hold it.
    Window& openWithoutName(qint64 edId)
    {
        this->school().execute(QStringLiteral("UPDATE Educators SET SName = NULL, Initials = NULL WHERE EdID = ?"),
                               {edId});
        return open(edId);
    }

private:
    std::unique_ptr<QDialog> m_window;
};
