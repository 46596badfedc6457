/*
 * Checks that the progress window's Print button opens the print grid dialog and that the job is
 * named after the window's caption. The name is checked first through the file name the PDF
 * printer suggests, then through a test print queue. printOn drives the modal dialog from a
 * zero-delay timer.
 */
#include "assessment/progress/frmProgress.h"
#include "common/frm2012PrintGrids.h"
#include "platform/print/PrinterList.h"
#include "support/ListedPrinters.h"
#include "support/TestEnvironment.h"
#include "support/TestPrintService.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;
namespace Answer = dialogs::Answer;

namespace {

class ProgressWindowTest : public HollinTest {
protected:
    // Presses the window's Print and, in the dialog it opens, prints on the
    // printer named once the printing service has listed its printers.
    void printOn(QPushButton& print, const QString& printer, const QString& pdf = {})
    {
        bool printed = false;
        // The timer fires inside the dialog's own modal loop, after click() has opened it. click()
        // returns only once the dialog closes.
        QTimer::singleShot(0, &print, [&] {
            auto* dialog = qobject_cast<frm2012PrintGrids*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(WaitForTheListedPrinters(*dialog));
            dialog->cboPrinter->setCurrentText(printer);
            // The Yes answer, and for PDF the file path, are queued before Print is clicked, for
            // the prompts that printing raises.
            dialogs().queueAnswer(Answer::Yes);
            if (!pdf.isEmpty())
                dialogs().queueFile(pdf);
            dialog->cmdPrint->click();
            // The dialog hiding itself marks a print that went through. close() then ends the
            // modal loop in either case, so click() can return.
            printed = !dialog->isVisible();
            dialog->close();
        });
        print.click();
        EXPECT_TRUE(printed);
    }
};

TEST_F(ProgressWindowTest, ItsPrintJobCarriesItsCaption)
{
    frmProgress progress;
    progress.show();
    printOn(*progress.cmdPrint, print::pdfPrinterName(), tempPath(u"progress.pdf"_s));
    ASSERT_EQ(dialogs().fileDialogs().size(), 1U);
    EXPECT_EQ(dialogs().fileDialogs().front().fileName, u"Assessment Progress.pdf"_s);

    TestPrintService service;
    // Without a usable print service, the queue half of the test is skipped.
    if (!service.failure().isEmpty())
        GTEST_SKIP() << service.failure().toStdString();
    service.addQueue(u"Office"_s);
    printOn(*progress.cmdPrint, u"Office"_s);
    // Waits for exactly one job on the queue before reading its name.
    ASSERT_TRUE(service.waitUntilPrinted(u"Office"_s, 1));
    EXPECT_EQ(service.jobNames(u"Office"_s), QStringList{u"Assessment Progress"_s});
}

}  // namespace
