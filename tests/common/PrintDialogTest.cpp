#include "common/frm2012PrintGrids.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "platform/print/PrintService.h"
#include "platform/print/PrinterList.h"
#include "platform/print/PrinterQuery.h"
#include "support/EnterInTextBoxes.h"
#include "support/ListedPrinters.h"
#include "support/PdfReadBack.h"
#include "support/TestEnvironment.h"
#include "support/TestPrintService.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
namespace Answer = dialogs::Answer;

namespace {

const QString MarginMessage = u"Margins must be numeric and between 0 and 50"_s;

// The printing service as a test holds it: a question from a thread of its
// own waits until the test lets the answer go, as a service that is slow to
// answer makes it wait; a question from the window's thread is counted and
// answered at once, so that a dialog that waits for the service fails the
// test instead of hanging it. A question asked late, of a dialog of an
// earlier test, finds the service let go.
class HeldPrintingService {
public:
    explicit HeldPrintingService(std::function<print::SystemPrinters()> answer)
        : m_state(std::make_shared<State>())
    {
        m_state->answer = std::move(answer);
        print::setPrinterQuestion([state = m_state] { return state->ask(); });
    }
    ~HeldPrintingService()
    {
        print::setPrinterQuestion({});
        letGo();
    }

    void letGo()
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->held = false;
        m_state->released.notify_all();
    }
    int questionsOnTheWindowsThread() const { return m_state->onWindowsThread; }
    int answers() const { return m_state->answers; }

private:
    struct State {
        print::SystemPrinters ask()
        {
            if (QThread::currentThread() == qApp->thread()) {
                ++onWindowsThread;
                return answer();
            }
            {
                std::unique_lock lock(mutex);
                released.wait(lock, [this] { return !held; });
            }
            print::SystemPrinters printers = answer();
            ++answers;
            return printers;
        }

        std::function<print::SystemPrinters()> answer;
        std::mutex mutex;
        std::condition_variable released;
        bool held = true;
        std::atomic<int> onWindowsThread = 0;
        std::atomic<int> answers = 0;
    };
    std::shared_ptr<State> m_state;
};

QStringList entries(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

class PrintDialogTest : public HollinTest {
protected:
    void TearDown() override
    {
        m_dialog.reset();
        m_grid.reset();
        HollinTest::TearDown();
    }

    // A grid whose rows are each most of an A4 page tall, so that it prints
    // one row a page whatever the fonts measure.
    grid::GridSheet& gridOfPages(int pages)
    {
        m_grid = std::make_unique<grid::GridSheet>();
        m_grid->setColCount(2);
        m_grid->setRowCount(pages);
        for (int row = 1; row <= pages; ++row) {
            m_grid->SetCellText(1, row, u"Row%1"_s.arg(row));
            m_grid->setRowHeight(row, 10000);
        }
        return *m_grid;
    }

    // The dialog as a window's Print button presets it, printing to PDF.
    frm2012PrintGrids& standardDialog(grid::GridSheet& grid)
    {
        m_dialog = std::make_unique<frm2012PrintGrids>();
        PresetStandardPrintOptions(*m_dialog, grid, u"Educator Register"_s, false);
        m_dialog->cboPrinter->setCurrentText(print::pdfPrinterName());
        m_dialog->show();
        return *m_dialog;
    }

    void setCopies(frm2012PrintGrids& dialog, int copies) { dialog.VScrollCopies->setValue(-copies); }

    // Presses Print, confirms, and names the PDF file; gives its path.
    QString printToPdf(frm2012PrintGrids& dialog, const QString& name = u"out.pdf"_s)
    {
        const QString file = tempPath(name);
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueFile(file);
        dialog.cmdPrint->click();
        return file;
    }

    std::unique_ptr<grid::GridSheet> m_grid;
    std::unique_ptr<frm2012PrintGrids> m_dialog;
};

TEST_F(PrintDialogTest, LoadsWithItsCaptionsAndDefaults)
{
    frm2012PrintGrids dialog;
    EXPECT_EQ(dialog.windowTitle(), u"Print Options"_s);
    EXPECT_EQ(dialog.framePrinter->title(), u"Select Printer"_s);
    EXPECT_EQ(dialog.frameCopies->title(), u"Copies"_s);
    EXPECT_EQ(dialog.framePrintPNo->title(), u"Select Print 'Page # of #' Option"_s);
    EXPECT_EQ(dialog.frameMargins->title(), u"Page Margins Options (mm)"_s);
    EXPECT_EQ(dialog.lblMargins->text(), u"* Right & Bottom Margins exclude printer restrictions."_s);
    EXPECT_EQ(dialog.framePrintToFit->title(), u"Select Print-To-Fit Option"_s);
    EXPECT_EQ(dialog.optPrintToFit[1]->text(), u"Print-To-Fit *"_s);
    EXPECT_EQ(dialog.lblPrintToFit->text(), u"* Reduced up to 60%, if does not fit, returns to 100%"_s);
    EXPECT_EQ(dialog.frameOrientation->title(), u"Select Orientation Option"_s);
    EXPECT_EQ(dialog.frameSize->title(), u"Select Paper Size Option"_s);
    EXPECT_EQ(dialog.lbltxtMmBot->text(), u"Bottom:"_s);
    EXPECT_EQ(dialog.cmdPrint->text(), u"Print"_s);
    EXPECT_EQ(dialog.cmdDone->text(), u"Done"_s);

    EXPECT_FALSE(dialog.pPrintGrid);
    EXPECT_EQ(dialog.txtMmTop->text(), u"8"_s);
    EXPECT_EQ(dialog.txtMmBot->text(), u"0"_s);
    EXPECT_EQ(dialog.txtMmLeft->text(), u"8"_s);
    EXPECT_EQ(dialog.txtMmRight->text(), u"0"_s);
    EXPECT_EQ(dialog.txtCopies->text(), u"1"_s);
    EXPECT_EQ(dialog.VScrollCopies->value(), -1);
    ASSERT_EQ(dialog.cboPrintPNo->count(), 7);
    EXPECT_EQ(dialog.cboPrintPNo->itemText(6), u"Bottom - Right"_s);
    EXPECT_EQ(dialog.cboPrintPNo->currentIndex(), 0);
    EXPECT_TRUE(dialog.optSize[0]->isChecked());
    EXPECT_TRUE(dialog.optOrientation[0]->isChecked());
    EXPECT_TRUE(dialog.optPrintToFit[0]->isChecked());
    const PrintSettings& settings = dialog.settings();
    EXPECT_EQ(settings.paper, PaperChoice::A4);
    EXPECT_EQ(settings.orientation, OrientationChoice::Portrait);
    EXPECT_FALSE(settings.printToFit);
    EXPECT_EQ(settings.pageNumbers, PageNumberPosition::DoNotPrint);
    EXPECT_EQ(settings.copies, 1);
    // The PDF file printer is there before the printing service answers.
    EXPECT_EQ(dialog.cboPrinter->findText(print::pdfPrinterName()), dialog.cboPrinter->count() - 1);
}

// A fault of the program met while printing (a dialog given no grid) is
// told in plain words and closes the dialog; nothing is printed.
TEST_F(PrintDialogTest, AFaultOfTheProgramIsToldInPlainWords)
{
    frm2012PrintGrids& dialog = standardDialog(gridOfPages(1));
    dialog.pGrid = nullptr;
    dialogs().queueAnswer(Answer::Ok);
    dialog.cmdPrint->click();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(u"A fault in the program stopped this step."_s))
        << dialogs().boxes()[0].prompt.toStdString();
    EXPECT_FALSE(dialogs().boxes()[0].prompt.contains(u"There is no grid"_s));
    EXPECT_TRUE(dialogs().fileDialogs().empty());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PrintDialogTest, SelectionsKeepTheSettingsAndCopiesInStep)
{
    frm2012PrintGrids dialog;
    dialog.optSize[1]->setChecked(true);
    dialog.optOrientation[1]->setChecked(true);
    dialog.optPrintToFit[1]->setChecked(true);
    dialog.cboPrintPNo->setCurrentIndex(4);
    EXPECT_EQ(dialog.settings().paper, PaperChoice::A3);
    EXPECT_EQ(dialog.settings().orientation, OrientationChoice::Landscape);
    EXPECT_TRUE(dialog.settings().printToFit);
    EXPECT_EQ(dialog.settings().pageNumbers, PageNumberPosition::BottomLeft);
    dialog.optSize[0]->setChecked(true);
    EXPECT_EQ(dialog.settings().paper, PaperChoice::A4);
    dialog.optPrintToFit[0]->setChecked(true);
    EXPECT_FALSE(dialog.settings().printToFit);

    // The upper arrow raises the count, from 1 to 99; the label shows it.
    dialog.VScrollCopies->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(dialog.settings().copies, 2);
    EXPECT_EQ(dialog.txtCopies->text(), u"2"_s);
    dialog.VScrollCopies->setValue(-150);
    EXPECT_EQ(dialog.settings().copies, 99);
    EXPECT_EQ(dialog.txtCopies->text(), u"99"_s);
    dialog.VScrollCopies->setValue(0);
    EXPECT_EQ(dialog.settings().copies, 1);
    EXPECT_EQ(dialog.txtCopies->text(), u"1"_s);
}

TEST_F(PrintDialogTest, ThePaperAndOrientationChosenAreThePrintedPages)
{
    struct Case {
        int size;         // the option button: A4, A3
        int orientation;  // Portrait, Landscape
        double width, height;  // of the printed page, in points
    };
    const Case cases[] = {{0, 0, 595, 842}, {0, 1, 842, 595}, {1, 0, 842, 1191}, {1, 1, 1191, 842}};
    for (const Case& c : cases) {
        frm2012PrintGrids& dialog = standardDialog(gridOfPages(1));
        dialog.optSize[c.size]->setChecked(true);
        dialog.optOrientation[c.orientation]->setChecked(true);
        const QString pdf = printToPdf(dialog, u"paper%1%2.pdf"_s.arg(c.size).arg(c.orientation));
        const QList<PdfWord> words = pdfWords(pdf, 1);
        ASSERT_FALSE(words.isEmpty()) << c.size << c.orientation;
        EXPECT_NEAR(words.front().pageWidth, c.width, 1) << c.size << c.orientation;
        EXPECT_NEAR(words.front().pageHeight, c.height, 1) << c.size << c.orientation;
    }
}

TEST_F(PrintDialogTest, ThePageCountIsAskedBeforeThePrintingServiceAnswers)
{
    const print::SystemPrinters system{{u"Office Laser"_s, u"Label Printer"_s}, u"Label Printer"_s};
    HeldPrintingService service([system] { return system; });

    // The PDF file printer is there at once; the question comes without the
    // service's answer.
    frm2012PrintGrids& dialog = standardDialog(gridOfPages(2));
    EXPECT_EQ(entries(*dialog.cboPrinter), QStringList{print::pdfPrinterName()});
    dialogs().queueAnswer(Answer::No);
    dialog.cmdPrint->click();
    EXPECT_EQ(dialogs().prompts(),
              std::vector<QString>{u"Your printout is 2 pages long.\r\n\r\nDo you want to continue?"_s});
    EXPECT_EQ(service.questionsOnTheWindowsThread(), 0);
    EXPECT_EQ(service.answers(), 0);

    // The answer fills the list: the system's printers and the PDF file
    // printer, which the print made the current printer in place of the
    // system's default.
    service.letGo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.cboPrinter->count() == 3; }));
    EXPECT_EQ(entries(*dialog.cboPrinter),
              (QStringList{u"Office Laser"_s, u"Label Printer"_s, print::pdfPrinterName()}));
    EXPECT_EQ(dialog.cboPrinter->currentText(), print::pdfPrinterName());
}

TEST_F(PrintDialogTest, APrinterPickedWhileTheServiceIsSlowStaysPicked)
{
    const print::SystemPrinters system{{u"Office Laser"_s, u"Label Printer"_s}, u"Label Printer"_s};
    struct Case {
        bool pickPdf;
        QString selected;  // once the service has answered
    };
    for (const Case& c : {Case{false, u"Office Laser"_s}, Case{true, print::pdfPrinterName()}}) {
        HeldPrintingService service([system] { return system; });
        print::selectPrinter(u"Office Laser"_s);  // as a print earlier in the run did
        frm2012PrintGrids dialog;
        EXPECT_EQ(entries(*dialog.cboPrinter), (QStringList{u"Office Laser"_s, print::pdfPrinterName()}));
        EXPECT_EQ(dialog.cboPrinter->currentText(), u"Office Laser"_s);
        if (c.pickPdf)
            dialog.cboPrinter->setCurrentText(print::pdfPrinterName());
        service.letGo();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.cboPrinter->count() == 3; }));
        EXPECT_EQ(dialog.cboPrinter->currentText(), c.selected) << c.pickPdf;
    }
    print::selectPrinter(print::pdfPrinterName());
}

// An environment variable set for the time of a test.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentSetting()
    {
        if (m_old.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_old);
    }

private:
    const char* m_name;
    QByteArray m_old;
};

TEST_F(PrintDialogTest, PrintsWithoutAPrintingService)
{
    // The printing service's library pointed at a socket nobody listens on:
    // no service runs, whatever this machine has. Each question asks on a
    // new thread, which reads the setting afresh.
    const EnvironmentSetting noService("CUPS_SERVER", QFile::encodeName(tempPath(u"no-printing-service.sock"_s)));
    HeldPrintingService service(print::askPrintingService);
    frm2012PrintGrids& dialog = standardDialog(gridOfPages(1));
    bool answered = false;
    QObject::connect(dialog.findChild<print::PrinterQuery*>(), &print::PrinterQuery::answered,
                     [&answered] { answered = true; });

    const QString pdf = printToPdf(dialog);
    EXPECT_EQ(dialogs().prompts(),
              std::vector<QString>{u"Your printout is 1 page long.\r\n\r\nDo you want to continue?"_s});
    EXPECT_EQ(service.questionsOnTheWindowsThread(), 0);
    EXPECT_EQ(service.answers(), 0);
    EXPECT_EQ(pdfPageTexts(pdf).size(), 1);

    // The service's silence leaves the PDF file printer alone in the list.
    service.letGo();
    ASSERT_TRUE(QTest::qWaitFor([&answered] { return answered; }));
    EXPECT_EQ(entries(*dialog.cboPrinter), QStringList{print::pdfPrinterName()});
}

TEST_F(PrintDialogTest, MarginChecksStopPrintAndFocusTheBoxAtFault)
{
    struct Case {
        QString top, bottom, left, right;
        QLineEdit* frm2012PrintGrids::*atFault;
    };
    const Case cases[] = {
        {u"50.5"_s, u"0"_s, u"8"_s, u"0"_s, &frm2012PrintGrids::txtMmTop},
        {u"8"_s, u"-1"_s, u"8"_s, u"0"_s, &frm2012PrintGrids::txtMmBot},
        {u"8"_s, u"0"_s, u"eight"_s, u"0"_s, &frm2012PrintGrids::txtMmLeft},
        {u"8"_s, u"0"_s, u"8"_s, u""_s, &frm2012PrintGrids::txtMmRight},
        // Every box must be a number before any range counts.
        {u"70"_s, u"0"_s, u"8"_s, u"x"_s, &frm2012PrintGrids::txtMmRight},
    };
    frm2012PrintGrids& dialog = standardDialog(gridOfPages(1));
    for (const Case& c : cases) {
        dialogs().clear();
        dialog.txtMmTop->setText(c.top);
        dialog.txtMmBot->setText(c.bottom);
        dialog.txtMmLeft->setText(c.left);
        dialog.txtMmRight->setText(c.right);
        dialogs().queueAnswer(Answer::Ok);
        dialog.cmdPrint->click();
        ASSERT_EQ(dialogs().prompts(), std::vector<QString>{MarginMessage}) << c.top.toStdString();
        EXPECT_EQ(dialogs().boxes().front().title, u"User Message"_s);
        EXPECT_EQ(dialog.focusWidget(), dialog.*c.atFault) << c.top.toStdString() << "/" << c.right.toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }

    // 50 is the largest margin there is.
    dialogs().clear();
    for (QLineEdit* box : {dialog.txtMmTop, dialog.txtMmBot, dialog.txtMmLeft, dialog.txtMmRight})
        box->setText(u"50"_s);
    dialogs().queueAnswer(Answer::No);
    dialog.cmdPrint->click();
    ASSERT_EQ(dialogs().boxes().size(), 1U);
    EXPECT_EQ(dialogs().boxes().front().title, u"User Question?"_s);
}

TEST_F(PrintDialogTest, PrintRefusedWithoutAPageNumberPosition)
{
    frm2012PrintGrids& dialog = standardDialog(gridOfPages(1));
    dialog.cboPrintPNo->setCurrentIndex(-1);
    dialogs().queueAnswer(Answer::Ok);
    dialog.cmdPrint->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Please Select 'Print Page Nos' Option"_s});
    EXPECT_EQ(dialog.focusWidget(), dialog.cboPrintPNo);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PrintDialogTest, ConfirmationNamesPagesCopiesAndTotal)
{
    struct Case {
        int copies;
        int pages;
        QString question;
    };
    const Case cases[] = {
        {1, 3, u"Your printout is 3 pages long.\r\n\r\nDo you want to continue?"_s},
        {2, 1, u"Number of Copies selected 2.\r\n\r\nYour printout is 1 page long (2 in Total).\r\n\r\n"
               "Do you want to continue?"_s},
        {1, 1, u"Your printout is 1 page long.\r\n\r\nDo you want to continue?"_s},
    };
    for (const Case& c : cases) {
        dialogs().clear();
        frm2012PrintGrids& dialog = standardDialog(gridOfPages(c.pages));
        setCopies(dialog, c.copies);
        dialogs().queueAnswer(Answer::No);
        dialog.cmdPrint->click();
        ASSERT_EQ(dialogs().prompts(), std::vector<QString>{c.question});
        EXPECT_EQ(dialogs().boxes().front().title, u"User Question?"_s);
        // No: nothing printed, not even a file name asked for; the dialog stays.
        EXPECT_TRUE(dialogs().fileDialogs().empty());
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(PrintDialogTest, CopiesRepeatEveryPageWithItsTitleLinesAndNumbers)
{
    frm2012PrintGrids& dialog = standardDialog(gridOfPages(2));
    setCopies(dialog, 2);
    const QString pdf = printToPdf(dialog);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(dialogs().fileDialogs().size(), 1U);
    EXPECT_EQ(dialogs().fileDialogs().front().filter, u"PDF Files (*.pdf)|*.pdf"_s);
    EXPECT_EQ(dialogs().fileDialogs().front().mode, dialogs::FileDialogRequest::Mode::Save);

    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 4);
    const QString expectedNumbers[] = {u"Page 1 of 2"_s, u"Page 2 of 2"_s, u"Page 1 of 2"_s, u"Page 2 of 2"_s};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(pages[i].contains(expectedNumbers[i])) << i << ": " << pages[i].toStdString();
        EXPECT_TRUE(pages[i].contains(u"Educator Register"_s)) << i;
        EXPECT_TRUE(pages[i].contains(u"2026/03/03"_s)) << i;
        EXPECT_TRUE(pages[i].contains(i % 2 == 0 ? u"Row1"_s : u"Row2"_s)) << i;
        EXPECT_LT(pages[i].indexOf(u"Educator Register"_s), pages[i].indexOf(u"2026/03/03"_s));
    }
}

TEST_F(PrintDialogTest, NoLeavesNoFileAndPrintAgainPrintsOnce)
{
    frm2012PrintGrids& dialog = standardDialog(gridOfPages(1));
    dialogs().queueAnswer(Answer::No);
    dialog.cmdPrint->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(QDir(tempPath(QString())).entryList({u"*.pdf"_s}, QDir::Files).isEmpty());

    const QString pdf = printToPdf(dialog);
    EXPECT_EQ(dialogs().boxes().size(), 2U);
    EXPECT_EQ(pdfPageTexts(pdf).size(), 1);
    EXPECT_EQ(QDir(tempPath(QString())).entryList({u"*.pdf"_s}, QDir::Files), QStringList{u"out.pdf"_s});
}

TEST_F(PrintDialogTest, EnterInAMarginBoxNeverPrints)
{
    frm2012PrintGrids& dialog = standardDialog(gridOfPages(1));
    ExpectEnterInTextBoxesPressesNoButton(dialog);

    // Print pressed and its count of pages answered No: the dialog stays,
    // and the margin typed next is only a margin.
    dialogs().queueAnswer(Answer::No);
    QTest::mouseClick(dialog.cmdPrint, Qt::LeftButton);
    ASSERT_EQ(dialogs().boxes().size(), 1U);
    QTest::mouseClick(dialog.txtMmTop, Qt::LeftButton);
    dialog.txtMmTop->setText(u"12"_s);
    QTest::keyClick(dialog.txtMmTop, Qt::Key_Return);
    EXPECT_EQ(dialogs().boxes().size(), 1U);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PrintDialogTest, CancelledFileNameLeavesTheDialogOpenWithoutAFile)
{
    frm2012PrintGrids& dialog = standardDialog(gridOfPages(1));
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueFile(QString());
    dialog.cmdPrint->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(QDir(tempPath(QString())).entryList({u"*.pdf"_s}, QDir::Files).isEmpty());
}

TEST_F(PrintDialogTest, PrinterFailureIsReportedAndClosesTheDialog)
{
    frm2012PrintGrids& dialog = standardDialog(gridOfPages(1));
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueFile(tempPath(u"no such folder/out.pdf"_s));
    dialogs().queueAnswer(Answer::Ok);
    dialog.cmdPrint->click();
    ASSERT_EQ(dialogs().boxes().size(), 2U);
    const auto& report = dialogs().boxes().back();
    EXPECT_EQ(report.title, u"Error : 482"_s);
    EXPECT_TRUE(report.prompt.startsWith(u"Error Description: "_s));
    EXPECT_TRUE(report.prompt.endsWith(u"\r\nLocation: frm2012PrintGrids\r\nProcedure: Print Grid Routine"_s))
        << report.prompt.toStdString();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(QFileInfo::exists(tempPath(u"no such folder/out.pdf"_s)));
}

TEST_F(PrintDialogTest, PrintToFitShrinksAWideGridOntoOnePage)
{
    // Ten columns of 1500 twips: wider than A4 portrait, narrower than 1/0.6 of it.
    grid::GridSheet& grid = gridOfPages(1);
    grid.setColCount(10);
    for (int col = 1; col <= 10; ++col) {
        grid.setColWidth(col, 1500);
        grid.SetCellText(col, 1, u"C%1"_s.arg(col));
    }
    frm2012PrintGrids& normal = standardDialog(grid);
    normal.optPrintToFit[0]->setChecked(true);
    dialogs().queueAnswer(Answer::No);
    normal.cmdPrint->click();
    EXPECT_TRUE(dialogs().prompts().back().contains(u"is 2 pages long"_s)) << dialogs().prompts().back().toStdString();

    frm2012PrintGrids& fitted = standardDialog(grid);
    const QStringList pages = pdfPageTexts(printToPdf(fitted));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"C1 "_s));
    EXPECT_TRUE(pages[0].contains(u"C10"_s));
}

TEST_F(PrintDialogTest, StandardPrintoutLooksAsEveryWindowPresetsIt)
{
    grid::GridSheet& grid = gridOfPages(1);
    grid.setPrintJobName(u"Educator Register"_s);
    QString pdf = tempPath(u"register.pdf"_s);
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frm2012PrintGrids*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        driven = true;
        EXPECT_EQ(dialog->settings().paper, PaperChoice::A4);
        EXPECT_EQ(dialog->settings().orientation, OrientationChoice::Portrait);
        EXPECT_TRUE(dialog->settings().printToFit);
        EXPECT_EQ(dialog->settings().pageNumbers, PageNumberPosition::BottomRight);
        EXPECT_EQ(dialog->cboPrintPNo->currentText(), u"Bottom - Right"_s);
        EXPECT_TRUE(dialog->pPrintGrid);
        dialog->cboPrinter->setCurrentText(print::pdfPrinterName());
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueFile(pdf);
        dialog->cmdPrint->click();
        dialog->close();  // never left open, whatever happened
    });
    PrintGridWithStandardOptions(grid, u"Educator Register"_s, true, nullptr);
    ASSERT_TRUE(driven);
    EXPECT_TRUE(grid::GridSheetReader(grid).PrintToFit());
    EXPECT_TRUE(grid::GridSheetReader(grid).PrintGridLines());
    EXPECT_EQ(grid::GridSheetReader(grid).PageFooter(), u"/rPage /p of /pc"_s);
    EXPECT_EQ(dialogs().fileDialogs().front().fileName, u"Educator Register.pdf"_s);

    const QList<PdfWord> words = pdfWords(pdf, 1);
    auto find = [&](const QString& text) {
        for (const PdfWord& word : words) {
            if (word.text == text)
                return word;
        }
        ADD_FAILURE() << "no word " << text.toStdString();
        return PdfWord{};
    };
    const PdfWord title = find(u"Register"_s);
    const PdfWord date = find(u"2026/03/03"_s);
    const PdfWord row = find(u"Row1"_s);
    const PdfWord pageOf = find(u"of"_s);
    // A4 portrait; the title lines at the top left from the 8 mm margins (22.7 pt), the
    // title above the date above the grid, the page number at the bottom right.
    EXPECT_NEAR(title.pageWidth, 595, 1);
    EXPECT_NEAR(title.pageHeight, 842, 1);
    EXPECT_GT(title.yMin, 22.7 + 8);  // below the empty first line
    EXPECT_LT(title.yMin, date.yMin);
    EXPECT_LT(date.yMax, row.yMin);
    EXPECT_LT(find(u"Educator"_s).xMin, 40);
    EXPECT_GT(find(u"Educator"_s).xMin, 22);
    EXPECT_GT(pageOf.xMin, title.pageWidth * 0.75);
    EXPECT_GT(pageOf.yMin, title.pageHeight * 0.9);
    // The title lines in bold Arial, served by its metric twin.
    EXPECT_TRUE(pdfFontNames(pdf).contains(u"LiberationSans-Bold"_s)) << pdfFontNames(pdf).join(u' ').toStdString();
}

TEST_F(PrintDialogTest, PageNumberPositionWritesOnlyTheHeaderOrFooterItNames)
{
    grid::GridSheet& grid = gridOfPages(1);
    frm2012PrintGrids& dialog = standardDialog(grid);
    dialog.cboPrintPNo->setCurrentIndex(0);
    dialogs().queueAnswer(Answer::No);
    dialog.cmdPrint->click();
    EXPECT_TRUE(grid::GridSheetReader(grid).PageHeader().isEmpty());
    EXPECT_TRUE(grid::GridSheetReader(grid).PageFooter().isEmpty());

    dialog.cboPrintPNo->setCurrentIndex(2);
    const QStringList pages = pdfPageTexts(printToPdf(dialog));
    EXPECT_EQ(grid::GridSheetReader(grid).PageHeader(), u"/cPage /p of /pc"_s);
    EXPECT_TRUE(grid::GridSheetReader(grid).PageFooter().isEmpty());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"Page 1 of 1"_s));
}

TEST_F(PrintDialogTest, WithoutTitleLinesTheGridStartsAtTheTopMargin)
{
    m_dialog = std::make_unique<frm2012PrintGrids>();
    m_dialog->pGrid = &gridOfPages(1);
    m_dialog->cboPrinter->setCurrentText(print::pdfPrinterName());
    m_dialog->txtMmTop->setText(u"20"_s);
    const QString pdf = printToPdf(*m_dialog);
    const QList<PdfWord> words = pdfWords(pdf, 1);
    ASSERT_FALSE(words.isEmpty());
    // 20 mm is 56.7 pt; the grid's first text lies just below it.
    EXPECT_GT(words.front().yMin, 56.7);
    EXPECT_LT(words.front().yMin, 56.7 + 30);
}

TEST_F(PrintDialogTest, TitleLineNumbersBelowZeroAreRefused)
{
    frm2012PrintGrids dialog;
    EXPECT_THROW(dialog.SetPrintTitle(-1, u"Arial"_s, 10, true, u"x"_s), std::out_of_range);
}

// The dialog on a print service of the test's own, whose default printer is
// "Office"; "Label" prints on A4 only. Every connection made to the service
// is counted by the thread that made it.
class PrintServiceDialogTest : public PrintDialogTest {
protected:
    void SetUp() override
    {
        PrintDialogTest::SetUp();
        if (!m_service.failure().isEmpty())
            GTEST_SKIP() << m_service.failure().toStdString();
        m_service.addQueue(u"Office"_s);
        m_service.addQueue(u"Label"_s, {u"A4"_s});
        m_service.setDefault(u"Office"_s);
        print::setServiceWatch([this] {
            if (QThread::currentThread() == qApp->thread())
                ++m_questionsOnTheWindowsThread;
        });
    }
    void TearDown() override
    {
        print::setServiceWatch({});
        PrintDialogTest::TearDown();
    }

    // The standard dialog once the service's printers are listed, with
    // `printer` chosen.
    frm2012PrintGrids& listedDialog(grid::GridSheet& grid, const QString& printer)
    {
        frm2012PrintGrids& dialog = standardDialog(grid);
        EXPECT_TRUE(WaitForTheListedPrinters(dialog));
        dialog.cboPrinter->setCurrentText(printer);
        EXPECT_EQ(dialog.cboPrinter->currentText(), printer);
        return dialog;
    }

    TestPrintService m_service;
    std::atomic<int> m_questionsOnTheWindowsThread = 0;
};

QString noAnswer(const QString& printer)
{
    return u"The printer \"%1\" or its print service does not answer. Nothing was printed."_s.arg(printer);
}

const QString PageCountQuestion = u"Your printout is 1 page long.\r\n\r\nDo you want to continue?"_s;

TEST_F(PrintServiceDialogTest, PrintsOnThePrinterChosenWhatThePdfFileHolds)
{
    grid::GridSheet& grid = gridOfPages(2);
    grid.setPrintJobName(u"Educator Register"_s);
    const QStringList filed = pdfPageTexts(printToPdf(standardDialog(grid)));

    // A3 chosen for a printer without it: the paper stays A4.
    frm2012PrintGrids& dialog = listedDialog(grid, u"Label"_s);
    dialog.optSize[1]->setChecked(true);
    dialogs().clear();
    dialogs().queueAnswer(Answer::Yes);
    dialog.cmdPrint->click();
    EXPECT_EQ(dialogs().prompts(),
              std::vector<QString>{u"Your printout is 2 pages long.\r\n\r\nDo you want to continue?"_s});
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(m_service.waitUntilPrinted(u"Label"_s, 1));
    EXPECT_EQ(m_service.jobNames(u"Label"_s), QStringList{u"Educator Register"_s});
    EXPECT_EQ(pdfPageTexts(m_service.output(u"Label"_s)), filed);
    const QList<PdfWord> words = pdfWords(m_service.output(u"Label"_s), 1);
    ASSERT_FALSE(words.isEmpty());
    EXPECT_NEAR(words.front().pageWidth, 595, 1);
    EXPECT_NEAR(words.front().pageHeight, 842, 1);
    EXPECT_EQ(m_service.jobNames(u"Office"_s), QStringList());
    EXPECT_EQ(print::currentPrinterName({}), u"Label"_s);
    EXPECT_EQ(m_questionsOnTheWindowsThread, 0);
}

TEST_F(PrintServiceDialogTest, AServiceThatDoesNotAnswerFreezesNothingAndThePdfFileStillPrints)
{
    print::selectPrinter(u"Office"_s);  // as a print earlier in the run did
    frm2012PrintGrids& dialog = listedDialog(gridOfPages(1), u"Label"_s);
    m_service.stop();

    // The window's events go on while the service is silent: a timer due at
    // once runs before anything is said. A way out taken meanwhile (Done,
    // Esc, the close box) leaves the dialog open for what is told after.
    std::optional<std::size_t> boxesWhenTheWindowWentOn;
    bool shownAfterTheWaysOut = false;
    QTimer::singleShot(0, &dialog, [&] {
        boxesWhenTheWindowWentOn = dialogs().boxes().size();
        dialog.cmdDone->click();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        shownAfterTheWaysOut = dialog.isVisible();
    });
    dialogs().queueAnswer(Answer::Ok);
    dialog.cmdPrint->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{noAnswer(u"Label"_s)});
    EXPECT_EQ(boxesWhenTheWindowWentOn, std::optional<std::size_t>(0));
    EXPECT_TRUE(shownAfterTheWaysOut);
    EXPECT_EQ(m_questionsOnTheWindowsThread, 0);
    EXPECT_TRUE(dialog.isVisible());

    dialogs().clear();
    dialog.cboPrinter->setCurrentText(print::pdfPrinterName());
    EXPECT_EQ(pdfPageTexts(printToPdf(dialog)).size(), 1);
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{PageCountQuestion});
    EXPECT_FALSE(dialog.isVisible());

    m_service.cont();
    EXPECT_EQ(m_service.jobNames(u"Label"_s), QStringList());
    EXPECT_EQ(m_service.jobNames(u"Office"_s), QStringList());
}

TEST_F(PrintServiceDialogTest, APrinterRemovedUnderTheDialogPrintsNothingElsewhere)
{
    print::selectPrinter(u"Office"_s);  // as a print earlier in the run did
    frm2012PrintGrids& dialog = listedDialog(gridOfPages(1), u"Label"_s);
    m_service.removeQueue(u"Label"_s);

    dialogs().queueAnswer(Answer::Ok);
    dialog.cmdPrint->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"The printer \"Label\" is no longer available. Nothing "
                                                        "was printed; please choose a printer from the list."_s});
    EXPECT_TRUE(dialog.isVisible());
    // The list as the service has it now, and no printer chosen for the user.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.cboPrinter->findText(u"Label"_s) < 0; }));
    EXPECT_EQ(entries(*dialog.cboPrinter), (QStringList{u"Office"_s, print::pdfPrinterName()}));
    EXPECT_EQ(dialog.cboPrinter->currentIndex(), -1);
    dialogs().clear();
    dialogs().queueAnswer(Answer::Ok);
    dialog.cmdPrint->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Please select a printer."_s});
    EXPECT_EQ(dialog.focusWidget(), dialog.cboPrinter);

    EXPECT_EQ(m_service.jobNames(u"Office"_s), QStringList());
    EXPECT_FALSE(QFileInfo::exists(m_service.output(u"Office"_s)));
    EXPECT_EQ(print::currentPrinterName({}), u"Office"_s);
}

// A dialog host that does what a test says while the page-count question
// is open, then answers as the scripted dialogs do.
class WhileTheQuestionIsOpen : public dialogs::DialogHost {
public:
    WhileTheQuestionIsOpen(ScriptedDialogs& scripted, std::function<void()> meanwhile)
        : m_scripted(scripted), m_meanwhile(std::move(meanwhile))
    {
    }
    int messageBox(const dialogs::MessageBoxRequest& request) override
    {
        if (request.title == u"User Question?"_s && m_meanwhile)
            std::exchange(m_meanwhile, {})();
        return m_scripted.messageBox(request);
    }
    QString fileDialog(const dialogs::FileDialogRequest& request) override { return m_scripted.fileDialog(request); }

private:
    ScriptedDialogs& m_scripted;
    std::function<void()> m_meanwhile;
};

TEST_F(PrintServiceDialogTest, ARefusedOrLostJobIsNotAPrintedOne)
{
    m_service.addQueue(u"Closed"_s);
    m_service.refuseJobs(u"Closed"_s);
    const QString notAccepting = u"The printer \"%1\" does not accept print jobs at present. Nothing was printed."_s;
    struct Case {
        QString printer;
        std::function<void()> whileAsked;  // what happens to the service meanwhile
        std::vector<QString> told;
        QString output;  // a file the queue must not have printed
    };
    const Case cases[] = {
        {u"Closed"_s, {}, {notAccepting.arg(u"Closed"_s)}, m_service.output(u"Closed"_s)},
        {u"Label"_s, [this] { m_service.refuseJobs(u"Label"_s); }, {PageCountQuestion, notAccepting.arg(u"Label"_s)},
         m_service.output(u"Label"_s)},
        {u"Office"_s, [this] { m_service.stop(); }, {PageCountQuestion, noAnswer(u"Office"_s)},
         m_service.output(u"Office"_s)},
        // Last: the service ends.
        {u"Office"_s, [this] { m_service.cont(); m_service.end(); },
         {PageCountQuestion, u"The print job was lost: the print service of the printer \"Office\" ended before "
                             "it took the job. Nothing was printed."_s},
         m_service.output(u"Office"_s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told.back().toStdString());
        m_service.cont();
        dialogs().clear();
        frm2012PrintGrids& dialog = listedDialog(gridOfPages(1), c.printer);
        auto scripted = dialogs::setHost(std::make_unique<WhileTheQuestionIsOpen>(dialogs(), c.whileAsked));
        if (c.told.size() > 1)
            dialogs().queueAnswer(Answer::Yes);
        dialogs().queueAnswer(Answer::Ok);
        dialog.cmdPrint->click();
        dialogs::setHost(std::move(scripted));
        EXPECT_EQ(dialogs().prompts(), c.told);
        EXPECT_EQ(dialogs().boxes().back().title, u"User Message"_s);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(QFileInfo::exists(c.output));
        EXPECT_EQ(m_questionsOnTheWindowsThread, 0);
    }
}

QString refusedBy(const QString& what, const QString& printer)
{
    return u"The print service refused %1 the printer \"%2\": its access rules do not allow it. Nothing was "
           "printed."_s.arg(what, printer);
}

// The service's access rules refuse a question about the printer, a new job
// (by the printer's own rules, or by those of the printer's address), or the
// document of a job made: each is told as the refusal it is, and a job made
// whose document was refused is taken back at once, where it would wait in
// the queue, empty, until the service gave up on it.
TEST_F(PrintServiceDialogTest, ARefusalByTheServicesAccessRulesIsToldAsOneAndLeavesNoJobWaiting)
{
    using Access = TestPrintService::Access;
    using Refusal = TestPrintService::Refusal;
    struct Case {
        QString printer;
        Access access;  // of the whole service
        std::optional<Refusal> refusal;  // of the printer's queue
        std::vector<QString> told;
        QStringList made;  // the jobs the queue was given
    };
    const Case cases[] = {
        {u"Asked"_s, Access::Open, Refusal::Questions, {refusedBy(u"to answer about"_s, u"Asked"_s)}, {}},
        {u"Made"_s, Access::Open, Refusal::Jobs, {PageCountQuestion, refusedBy(u"the print job for"_s, u"Made"_s)},
         {}},
        {u"Sent"_s, Access::Open, Refusal::Documents,
         {PageCountQuestion, refusedBy(u"the print job for"_s, u"Sent"_s)}, {u"Educator Register"_s}},
        {u"Guarded"_s, Access::PrintersRefused, std::nullopt,
         {PageCountQuestion, refusedBy(u"the print job for"_s, u"Guarded"_s)}, {}},
    };
    grid::GridSheet& grid = gridOfPages(1);
    grid.setPrintJobName(u"Educator Register"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer.toStdString());
        std::optional<TestPrintService> own;
        TestPrintService& service = c.access == Access::Open ? m_service : own.emplace(c.access);
        ASSERT_TRUE(service.failure().isEmpty()) << service.failure().toStdString();
        service.addQueue(c.printer);
        if (c.refusal)
            service.refuseByAccessRules(c.printer, *c.refusal);
        dialogs().clear();
        frm2012PrintGrids& dialog = listedDialog(grid, c.printer);
        if (c.told.size() > 1)
            dialogs().queueAnswer(Answer::Yes);
        dialogs().queueAnswer(Answer::Ok);
        dialog.cmdPrint->click();
        EXPECT_EQ(dialogs().prompts(), c.told);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(service.jobNames(c.printer), c.made);
        EXPECT_EQ(service.waitingJobNames(c.printer), QStringList());
        EXPECT_FALSE(QFileInfo::exists(service.output(c.printer)));
    }
}

// The service's access rules refuse every question of this user: the list
// keeps the printer of the run's last print and says once, beside the list,
// why it holds no more; that printer's own question is refused at Print.
TEST_F(PrintServiceDialogTest, AListRefusedIsToldBesideTheListAndKeepsThePrinterChosen)
{
    TestPrintService refusing(TestPrintService::Access::QuestionsRefused);
    ASSERT_TRUE(refusing.failure().isEmpty()) << refusing.failure().toStdString();
    refusing.addQueue(u"Office"_s);
    print::selectPrinter(u"Office"_s);  // as a print earlier in the run did
    m_dialog = std::make_unique<frm2012PrintGrids>();
    PresetStandardPrintOptions(*m_dialog, gridOfPages(1), u"Educator Register"_s, false);
    m_dialog->show();
    EXPECT_FALSE(m_dialog->lblPrinterList->isVisible());
    ASSERT_TRUE(WaitForTheListedPrinters(*m_dialog));

    EXPECT_TRUE(m_dialog->lblPrinterList->isVisible());
    EXPECT_EQ(m_dialog->lblPrinterList->text(),
              u"The print service refused to list its printers: its access rules do not allow it."_s);
    EXPECT_EQ(entries(*m_dialog->cboPrinter), (QStringList{u"Office"_s, print::pdfPrinterName()}));
    EXPECT_EQ(m_dialog->cboPrinter->currentText(), u"Office"_s);
    EXPECT_TRUE(dialogs().boxes().empty());

    dialogs().queueAnswer(Answer::Ok);
    m_dialog->cmdPrint->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{refusedBy(u"to answer about"_s, u"Office"_s)});
    EXPECT_TRUE(dialogs().fileDialogs().empty());
    EXPECT_TRUE(m_dialog->isVisible());
}

// A service that does not answer leaves the list as the dialog opened it,
// with the printer of the run's last print chosen, never "PDF file" in its
// place; Print then tells that the printer does not answer.
TEST_F(PrintServiceDialogTest, ThePrinterChosenStaysChosenWhileTheServiceDoesNotAnswer)
{
    print::selectPrinter(u"Label"_s);  // as a print earlier in the run did
    m_service.stop();
    m_dialog = std::make_unique<frm2012PrintGrids>();
    PresetStandardPrintOptions(*m_dialog, gridOfPages(1), u"Educator Register"_s, false);
    m_dialog->show();
    ASSERT_TRUE(WaitForTheListedPrinters(*m_dialog));

    EXPECT_EQ(entries(*m_dialog->cboPrinter), (QStringList{u"Label"_s, print::pdfPrinterName()}));
    EXPECT_EQ(m_dialog->cboPrinter->currentText(), u"Label"_s);
    EXPECT_FALSE(m_dialog->lblPrinterList->isVisible());
    dialogs().queueAnswer(Answer::Ok);
    m_dialog->cmdPrint->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{noAnswer(u"Label"_s)});
    EXPECT_TRUE(dialogs().fileDialogs().empty());
    EXPECT_TRUE(m_dialog->isVisible());
}

// A printer its administrator paused takes the job and holds it: the user
// is told so, with the administrator's reason where one was given, and the
// job waits in the queue.
TEST_F(PrintServiceDialogTest, APausedPrinterIsToldAndItsJobWaitsInTheQueue)
{
    const QString waits = u" Your print job waits in its queue and prints when the printer is resumed."_s;
    struct Case {
        QString printer;
        QString reason;  // the administrator's
        QString told;
    };
    const Case cases[] = {
        {u"Jammed"_s, u"paper jam"_s, u"The printer \"Jammed\" is paused (\"paper jam\")."_s + waits},
        {u"Halted"_s, QString(), u"The printer \"Halted\" is paused."_s + waits},
    };
    grid::GridSheet& grid = gridOfPages(1);
    grid.setPrintJobName(u"Educator Register"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer.toStdString());
        m_service.addQueue(c.printer);
        m_service.pause(c.printer, c.reason);
        dialogs().clear();
        frm2012PrintGrids& dialog = listedDialog(grid, c.printer);
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueAnswer(Answer::Ok);
        dialog.cmdPrint->click();
        EXPECT_EQ(dialogs().prompts(), (std::vector<QString>{PageCountQuestion, c.told}));
        EXPECT_EQ(dialogs().boxes().back().title, u"User Message"_s);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(m_service.waitingJobNames(c.printer), QStringList{u"Educator Register"_s});
        EXPECT_FALSE(QFileInfo::exists(m_service.output(c.printer)));
    }
}

}  // namespace
