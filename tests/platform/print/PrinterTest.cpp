#include "platform/print/PrintError.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterList.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace {

class PrinterTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        ASSERT_TRUE(print::selectPrinter(print::pdfPrinterName()));
    }

    bool anyPdfIn(const QString& folder) const
    {
        return !QDir(folder).entryList({u"*.pdf"_s}, QDir::Files).isEmpty();
    }
};

TEST_F(PrinterTest, ListHoldsTheSystemsPrintersAndThePdfFilePrinter)
{
    QStringList expected = QPrinterInfo::availablePrinterNames();
    expected.append(u"PDF file"_s);
    EXPECT_EQ(print::installedPrinters(), expected);
    // Selecting a printer that is not installed leaves the current one.
    EXPECT_FALSE(print::selectPrinter(u"No Such Printer"_s));
    EXPECT_EQ(print::currentPrinterName(), u"PDF file"_s);
    EXPECT_EQ(print::Printer().deviceName(), u"PDF file"_s);
}

TEST_F(PrinterTest, PaperAndOrientationByTheirCodesAndUnknownCodesRefused)
{
    print::Printer printer;
    ASSERT_TRUE(printer.setPaperSize(print::PaperSize::A4));
    ASSERT_TRUE(printer.setOrientation(print::Orientation::Portrait));
    const int a4Width = printer.pageWidth();
    const int a4Height = printer.pageHeight();
    // A4 is 210 x 297 mm: 11906 x 16838 twips, less the printer's border.
    EXPECT_NEAR(a4Width, 11906 - 400, 20);
    EXPECT_NEAR(a4Height, 16838 - 400, 20);

    EXPECT_TRUE(printer.setPaperSize(print::PaperSize::A3));
    EXPECT_NEAR(printer.pageWidth(), 16838 - 400, 20);
    EXPECT_TRUE(printer.setOrientation(print::Orientation::Landscape));
    EXPECT_GT(printer.pageWidth(), printer.pageHeight());

    EXPECT_FALSE(printer.setPaperSize(5));
    EXPECT_FALSE(printer.setOrientation(3));
    EXPECT_NEAR(printer.pageWidth(), 23811 - 400, 20);  // still A3 landscape
}

TEST_F(PrinterTest, PrintedLinesMoveDownByTheirFontsHeightWithoutAJob)
{
    print::Printer printer;
    printer.setCurrentX(454);
    printer.setCurrentY(454);
    ASSERT_TRUE(printer.setFontName(u"Arial"_s));
    ASSERT_TRUE(printer.setFontSize(10));
    printer.printLine(u"Title"_s);
    const double tenPointLine = printer.currentY() - 454;
    // A 10 point font's line is somewhat more than 10 points (200 twips).
    EXPECT_GT(tenPointLine, 200);
    EXPECT_LT(tenPointLine, 280);
    EXPECT_EQ(printer.currentX(), 0);

    // Refused font values keep the font in effect.
    EXPECT_FALSE(printer.setFontName(QString()));
    EXPECT_FALSE(printer.setFontSize(0));
    printer.printLine(QString());
    EXPECT_NEAR(printer.currentY() - 454, 2 * tenPointLine, 0.5);

    ASSERT_TRUE(printer.setFontSize(20));
    printer.printLine(u"Big"_s);
    EXPECT_NEAR(printer.currentY() - 454 - 2 * tenPointLine, 2 * tenPointLine, 25);

    EXPECT_FALSE(printer.hasJob());
    EXPECT_FALSE(anyPdfIn(tempPath(QString())));
    EXPECT_TRUE(dialogs().fileDialogs().empty());
}

TEST_F(PrinterTest, PdfJobAsksForTheFileAndWritesItsPages)
{
    print::Printer printer;
    const QString file = tempPath(u"report"_s);
    dialogs().queueFile(file);
    ASSERT_TRUE(printer.beginDocument(u"Staff: List"_s));
    EXPECT_TRUE(printer.hasJob());
    ASSERT_EQ(dialogs().fileDialogs().size(), 1U);
    const auto& request = dialogs().fileDialogs().front();
    EXPECT_EQ(request.mode, dialogs::FileDialogRequest::Mode::Save);
    EXPECT_EQ(request.filter, u"PDF Files (*.pdf)|*.pdf"_s);
    EXPECT_EQ(request.fileName, u"Staff- List.pdf"_s);

    printer.printLine(u"One"_s);
    printer.newPage();
    printer.printLine(u"Two"_s);
    printer.endDocument();
    EXPECT_FALSE(printer.hasJob());
    EXPECT_TRUE(QFileInfo(file + u".pdf"_s).size() > 0);
}

TEST_F(PrinterTest, NoFileNameNoJob)
{
    print::Printer printer;
    dialogs().queueFile(QString());
    EXPECT_FALSE(printer.beginDocument(u"List"_s));
    EXPECT_FALSE(printer.hasJob());
    EXPECT_FALSE(anyPdfIn(tempPath(QString())));
}

TEST_F(PrinterTest, FailuresAreThrownAndAnAbandonedJobLeavesNoFile)
{
    {
        print::Printer printer;
        dialogs().queueFile(tempPath(u"missing/out.pdf"_s));
        EXPECT_THROW(printer.beginDocument(u"List"_s), print::PrintError);
        EXPECT_FALSE(printer.hasJob());
        EXPECT_THROW(printer.newPage(), print::PrintError);
    }
    {
        print::Printer printer;
        dialogs().queueFile(tempPath(u"half.pdf"_s));
        ASSERT_TRUE(printer.beginDocument(u"List"_s));
        printer.printLine(u"One"_s);
    }
    EXPECT_FALSE(anyPdfIn(tempPath(QString())));
}

}  // namespace
