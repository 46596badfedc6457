#pragma once

#include "appraisal/register/RegisterTestSchool.h"
#include "common/frm2012PrintGrids.h"
#include "platform/print/PrinterList.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

// The test school for one per-educator window: a user signed in, the data
// year set, and the window made through its registered factory as the
// register makes it. School is the test school the window reads. The test's
// SetUp registers the window.
template <class Window, EducatorWindow Kind, class School = RegisterTestSchool>
class EducatorWindowTestSchool : public School {
protected:
    void SetUp() override
    {
        School::SetUp();
        this->signIn(schooldb::fixture::user::Profile3);
        gCurrentYear = QString::number(School::Year);
    }
    void TearDown() override
    {
        m_window.reset();
        School::TearDown();
    }

    // The window for the educator, not yet shown; it replaces the one before.
    Window* make(long edId)
    {
        m_window = makeEducatorWindow(Kind, edId, nullptr);
        auto* window = dynamic_cast<Window*>(m_window.get());
        EXPECT_NE(window, nullptr);
        return window;
    }
    Window& open(long edId)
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

// Presses the window's Print, prints from the print dialog to the PDF file
// and closes the dialog; inspect first sees the dialog as the window preset
// it. Gives the PDF's text.
inline QString PrintToPdf(ScriptedDialogs& dialogs, QPushButton& print, const QString& pdf,
                          const std::function<void(frm2012PrintGrids&)>& inspect = {})
{
    QTimer::singleShot(0, &print, [&] {
        auto* dialog = qobject_cast<frm2012PrintGrids*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (inspect)
            inspect(*dialog);
        dialog->cboPrinter->setCurrentText(print::pdfPrinterName());
        dialogs.queueAnswer(dialogs::Answer::Yes);
        dialogs.queueFile(pdf);
        dialog->cmdPrint->click();
        dialog->cmdDone->click();
    });
    print.click();
    dialogs.clear();
    return pdfPageTexts(pdf).join(QStringLiteral("\n"));
}
