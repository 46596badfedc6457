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

private:
    std::unique_ptr<QDialog> m_window;
};
