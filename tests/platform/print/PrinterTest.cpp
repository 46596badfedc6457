/*
 * Tests the printer layer against a test printing service and the PDF printer: which queues the
 * service lists and which take jobs, paper and orientation codes, how printed lines move the
 * position, and how a PDF job asks for its file and writes it. File answers are queued on the test
 * dialogs before `beginDocument`, which asks for them. Failure cases run in other processes,
 * either as death tests or as child programs registered by role, because they cap file sizes, fill
 * a disk or kill the process. Each child reports its result only through its exit code or signal.
 */
#include "platform/print/PrintError.h"
#include "platform/print/PrintService.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterList.h"
#include "support/ChildProgram.h"
#include "support/FileSizeLimit.h"
#include "support/LastWritten.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"
#include "support/TestPrintService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <csignal>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

class PrinterTest : public HollinTest {
protected:
    // A short and a long print, each over an older file in a folder of its
    // own, in a child whose room runs out as `how` says.
    void expectPrintsWithLittleRoomToFail(RoomRunsOut how, const QString& systemReason);

    // Only plain files whose names end in `.pdf` count, and hidden ones are not listed. A leftover
    // such as `.report.pdf.xyz` goes unseen here, which is why later checks list with
    // `QDir::Hidden`.
    bool anyPdfIn(const QString& folder) const
    {
        return !QDir(folder).entryList({u"*.pdf"_s}, QDir::Files).isEmpty();
    }
};

TEST_F(PrinterTest, TheServiceNamesItsPrintersAndSaysWhichAreReady)
{
    TestPrintService service;
    // The test service may be impossible to set up on this machine; its reason becomes the skip
    // message.
    if (!service.failure().isEmpty())
        GTEST_SKIP() << service.failure().toStdString();
    service.addQueue(u"Office"_s);
    service.addQueue(u"Label"_s, {u"A4"_s});
    service.addQueue(u"Closed"_s);
    service.setDefault(u"Label"_s);
    service.refuseJobs(u"Closed"_s);

    const print::SystemPrinters system = print::askPrintingService();
    // The queues come back sorted by name, not in the order they were added (Office, Label,
    // Closed).
    EXPECT_EQ(system.names, (QStringList{u"Closed"_s, u"Label"_s, u"Office"_s}));
    EXPECT_EQ(system.defaultName, u"Label"_s);
    // The installed list is the service's names with the PDF printer appended last.
    EXPECT_EQ(print::installedPrinters(system), (QStringList{u"Closed"_s, u"Label"_s, u"Office"_s, u"PDF file"_s}));
    // Before any print of the run the system's default is the current printer.
    EXPECT_EQ(print::currentPrinterName(system), u"Label"_s);

    // A printer that takes jobs is ready, with the paper sizes it offers.
    const auto office = print::Printer::ready(u"Office"_s);
    EXPECT_EQ(office->deviceName(), u"Office"_s);
    // Office was added without a paper list and accepts A3. Label offers only A4, so A3 is refused
    // on it.
    EXPECT_TRUE(office->setPaperSize(print::PaperSize::A3));
    const auto label = print::Printer::ready(u"Label"_s);
    EXPECT_TRUE(label->setPaperSize(print::PaperSize::A4));
    EXPECT_FALSE(label->setPaperSize(print::PaperSize::A3));

    struct Case {
        QString printer;
        QString message;
    };
    const Case notReady[] = {
        {u"Closed"_s, u"The printer \"Closed\" does not accept print jobs at present. Nothing was printed."_s},
        {u"No Such Printer"_s, u"The printer \"No Such Printer\" is no longer available. Nothing was printed; please "
                               "choose a printer from the list."_s},
    };
    for (const Case& c : notReady) {
        try {
            // `ready` must throw `PrintNotTaken`; if it returns at all, the case fails.
            print::Printer::ready(c.printer);
            ADD_FAILURE() << c.printer.toStdString() << " was ready";
        } catch (const print::PrintNotTaken& notTaken) {
            EXPECT_EQ(notTaken.description(), c.message);
        }
    }

    // A service that no longer runs lists nothing, says so, and has no
    // printer ready.
    EXPECT_EQ(system.listing, print::SystemPrinters::Listing::Listed);
    // Once the service is ended, asking again yields an empty list marked `Unread`, not an error.
    service.end();
    const print::SystemPrinters unread = print::askPrintingService();
    EXPECT_EQ(unread.names, QStringList());
    EXPECT_EQ(unread.listing, print::SystemPrinters::Listing::Unread);
    EXPECT_THROW(print::Printer::ready(u"Office"_s), print::PrintNotTaken);
    // The PDF printer needs no service, so it is still ready.
    EXPECT_EQ(print::Printer::ready(print::pdfPrinterName())->deviceName(), u"PDF file"_s);
}

TEST_F(PrinterTest, PaperAndOrientationByTheirCodesAndUnknownCodesRefused)
{
    print::Printer printer(print::pdfPrinterName());
    ASSERT_TRUE(printer.setPaperSize(print::PaperSize::A4));
    ASSERT_TRUE(printer.setOrientation(print::Orientation::Portrait));
    const int a4Width = printer.pageWidth();
    const int a4Height = printer.pageHeight();
    // A4 is 210 x 297 mm: 11906 x 16838 twips, less the printer's border.
    EXPECT_NEAR(a4Width, 11906 - 400, 20);
    EXPECT_NEAR(a4Height, 16838 - 400, 20);

    EXPECT_TRUE(printer.setPaperSize(print::PaperSize::A3));
    // A3's short side is 297 mm, the same 16838 twips as A4's height.
    EXPECT_NEAR(printer.pageWidth(), 16838 - 400, 20);
    EXPECT_TRUE(printer.setOrientation(print::Orientation::Landscape));
    EXPECT_GT(printer.pageWidth(), printer.pageHeight());

    // Codes 5 and 3 are out of range. Both are refused and leave the A3 landscape settings in
    // place.
    EXPECT_FALSE(printer.setPaperSize(5));
    EXPECT_FALSE(printer.setOrientation(3));
    // 420 mm is 420 / 25.4 × 1440 ≈ 23811 twips, A3's long side, now the width.
    EXPECT_NEAR(printer.pageWidth(), 23811 - 400, 20);  // still A3 landscape
}

TEST_F(PrinterTest, PrintedLinesMoveDownByTheirFontsHeightWithoutAJob)
{
    print::Printer printer(print::pdfPrinterName());
    printer.setCurrentX(454);
    printer.setCurrentY(454);
    ASSERT_TRUE(printer.setFontName(u"Arial"_s));
    ASSERT_TRUE(printer.setFontSize(10));
    printer.printLine(u"Title"_s);
    const double tenPointLine = printer.currentY() - 454;
    // A 10 point font's line is somewhat more than 10 points (200 twips).
    EXPECT_GT(tenPointLine, 200);
    EXPECT_LT(tenPointLine, 280);
    // `printLine` returns the position to the left edge, so X drops from 454 to 0.
    EXPECT_EQ(printer.currentX(), 0);

    // Refused font values keep the font in effect.
    EXPECT_FALSE(printer.setFontName(QString()));
    EXPECT_FALSE(printer.setFontSize(0));
    // An empty line still moves down one line of the 10-point font kept after the refusals, so Y
    // advances by two lines in all.
    printer.printLine(QString());
    EXPECT_NEAR(printer.currentY() - 454, 2 * tenPointLine, 0.5);

    ASSERT_TRUE(printer.setFontSize(20));
    printer.printLine(u"Big"_s);
    // A 20-point line is about twice a 10-point one, within 25 twips.
    EXPECT_NEAR(printer.currentY() - 454 - 2 * tenPointLine, 2 * tenPointLine, 25);

    // Printing lines without `beginDocument` opens no job, writes no file and asks for no file
    // name.
    EXPECT_FALSE(printer.hasJob());
    EXPECT_FALSE(anyPdfIn(tempPath(QString())));
    EXPECT_TRUE(dialogs().fileDialogs().empty());
}

TEST_F(PrinterTest, PdfJobAsksForTheFileAndWritesItsPages)
{
    print::Printer printer(print::pdfPrinterName());
    const QString file = tempPath(u"report"_s);
    dialogs().queueFile(file);
    // `beginDocument` asks for the file name; the name queued above answers that request.
    ASSERT_TRUE(printer.beginDocument(u"Staff: List"_s));
    EXPECT_TRUE(printer.hasJob());
    ASSERT_EQ(dialogs().fileDialogs().size(), 1U);
    const auto& request = dialogs().fileDialogs().front();
    EXPECT_EQ(request.mode, dialogs::FileDialogRequest::Mode::Save);
    EXPECT_EQ(request.filter, u"PDF Files (*.pdf)|*.pdf"_s);
    // The colon in the title is replaced by a hyphen in the proposed name, and `.pdf` is added.
    EXPECT_EQ(request.fileName, u"Staff- List.pdf"_s);

    printer.printLine(u"One"_s);
    printer.newPage();
    printer.printLine(u"Two"_s);
    printer.endDocument();
    EXPECT_FALSE(printer.hasJob());
    // The chosen name `report` had no suffix, so the file is written as `report.pdf`.
    EXPECT_TRUE(QFileInfo(file + u".pdf"_s).size() > 0);
}

TEST_F(PrinterTest, NoFileNameNoJob)
{
    print::Printer printer(print::pdfPrinterName());
    // An empty name stands for a dialog the user cancelled.
    dialogs().queueFile(QString());
    EXPECT_FALSE(printer.beginDocument(u"List"_s));
    EXPECT_FALSE(printer.hasJob());
    EXPECT_FALSE(anyPdfIn(tempPath(QString())));
}

TEST_F(PrinterTest, FailuresAreThrownAndAnAbandonedJobLeavesNoFile)
{
    {
        print::Printer printer(print::pdfPrinterName());
        // The folder does not exist, so starting the job throws. `newPage` without a job throws
        // too.
        dialogs().queueFile(tempPath(u"missing/out.pdf"_s));
        EXPECT_THROW(printer.beginDocument(u"List"_s), print::PrintError);
        EXPECT_FALSE(printer.hasJob());
        EXPECT_THROW(printer.newPage(), print::PrintError);
    }
    {
        // The printer is destroyed without `endDocument`; the half-written job must leave no PDF
        // behind.
        print::Printer printer(print::pdfPrinterName());
        dialogs().queueFile(tempPath(u"half.pdf"_s));
        ASSERT_TRUE(printer.beginDocument(u"List"_s));
        printer.printLine(u"One"_s);
    }
    EXPECT_FALSE(anyPdfIn(tempPath(QString())));
}

// In a process with little room left for its files: a PDF print of `pages`
// pages over an existing file. A long print meets the end of the room while
// it starts a page, a short one at its end. Exits 0 when the failure was
// reported with the system's reason and the old file is whole with nothing
// beside it.
// Prints the pages of a report, 60 lines each, and ends the job.
void printReport(print::Printer& printer, int pages)
{
    // Sixty lines per page, with `newPage` only between pages, not after the last.
    for (int page = 1; page <= pages; ++page) {
        for (int line = 1; line <= 60; ++line)
            printer.printLine(u"Page %1, line %2 of the report"_s.arg(page).arg(line));
        if (page < pages)
            printer.newPage();
    }
    printer.endDocument();
}

// Runs as the child of a death test. Exit codes: 10 if the old file could not be set up, 1 if the
// print claimed success, 2 for the wrong message, 3 if the old file changed, 4 if other files are
// left beside it. `std::_Exit` skips destructors and exit handlers, so the code reaches the parent
// unchanged.
[[noreturn]] void printWithLittleRoom(const QString& folder, ScriptedDialogs& dialogs, int pages, RoomRunsOut how,
                                      const QString& systemReason)
{
    const QString target = folder + u"/report.pdf"_s;
    const QByteArray old = "the report printed last week";
    // The room is limited first; the short old file is then written under that limit, which must
    // still succeed.
    LeaveLittleRoom(how, folder);
    {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size())
            std::_Exit(10);
    }

    int outcome = 1;  // the print claimed success
    try {
        print::Printer printer(print::pdfPrinterName());
        dialogs.queueFile(target);
        // The return value is not checked: running out of room is expected to surface as a thrown
        // `PrintError`.
        printer.beginDocument(u"Report"_s);
        printReport(printer, pages);
    } catch (const print::PrintError& error) {
        const QString expected = u"The file \"%1\" could not be written: %2."_s.arg(target, systemReason);
        outcome = error.description() == expected ? 0 : 2;
    }
    QFile file(target);
    if (outcome == 0 && (!file.open(QIODevice::ReadOnly) || file.readAll() != old))
        outcome = 3;
    // Hidden files are listed too, so a partial output left next to the target counts as a
    // failure.
    if (outcome == 0 && QDir(folder).entryList(QDir::Files | QDir::Hidden) != QStringList{u"report.pdf"_s})
        outcome = 4;
    std::_Exit(outcome);
}

void PrinterTest::expectPrintsWithLittleRoomToFail(RoomRunsOut how, const QString& systemReason)
{
    // The "threadsafe" style re-runs the test program for each death test instead of only forking
    // the current, already threaded process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int pages : {5, 200}) {
        SCOPED_TRACE(pages);
        const QString folder = tempPath(u"out%1"_s.arg(pages));
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_EXIT(printWithLittleRoom(folder, dialogs(), pages, how, systemReason), ::testing::ExitedWithCode(0),
                    "");
    }
}

// A program killed by its user half-way through a print to a PDF file: the
// print is killed at its first write past 4 KB.
int killedPdfPrint(const QStringList& arguments)
{
    // Answers the save dialog with the path given as the child's first argument.
    dialogs::setHost(std::make_unique<TellingDialogs>(std::deque<int>{}, std::deque<QString>{arguments.at(0)}));
    print::Printer printer(print::pdfPrinterName());
    if (!printer.beginDocument(u"Report"_s))
        return 1;
    // The limit is set only after the job has begun, so the kill comes from writing pages, not
    // from opening the job.
    KillAtFileSizeLimit(4096);
    printReport(printer, 200);
    return 0;  // the print was not killed: the test fails on the exit
}
const TestRoleRegistration killedPdfPrintRole("killed pdf print", killedPdfPrint);

}  // namespace

TEST_F(PrinterTest, APdfPrintKilledHalfWayLeavesNothingAfterTheNextPrint)
{
    const QString folder = tempPath(u"Documents"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ChildProgram child(u"killed pdf print"_s, {folder + u"/report.pdf"_s});
    const ChildProgram::End end = child.waitForEnd();
    // Only a SIGKILL end shows the print really died half-way.
    ASSERT_TRUE(end.bySignal && end.code == SIGKILL) << "ended by signal " << end.bySignal << ", code " << end.code;
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    // The killed print leaves one hidden file named after the target, and no `report.pdf` itself.
    ASSERT_TRUE(left[0].startsWith(u".report.pdf."_s)) << left[0].toStdString();

    // The leftover is made to look an hour old; the next print in this folder must then remove it,
    // leaving only `next.pdf`.
    SetLastWrittenAgo(QDir(folder).filePath(left[0]), std::chrono::hours(1));
    print::Printer printer(print::pdfPrinterName());
    dialogs().queueFile(folder + u"/next.pdf"_s);
    ASSERT_TRUE(printer.beginDocument(u"Report"_s));
    printReport(printer, 1);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"next.pdf"_s});
}

TEST_F(PrinterTest, AFailedPdfWriteKeepsTheOldFileAndSaysSo)
{
    expectPrintsWithLittleRoomToFail(RoomRunsOut::AtTheFileSizeLimit,
                                     u"the file is larger than the system lets this program write (File too large)"_s);
}

TEST_F(PrinterTest, APdfPrintThatMeetsAFullDiskKeepsTheOldFileAndSaysSo)
{
    // Without the right to mount a small disk, the full-disk case cannot be made and is skipped.
    if (!SmallDisksCanBeMounted(tempPath(QString())))
        GTEST_SKIP() << "this user may not mount a small disk, the only full disk a test can make";
    expectPrintsWithLittleRoomToFail(RoomRunsOut::OnAFullDisk, u"the disk is full (No space left on device)"_s);
}

TEST_F(PrinterTest, APdfPrintReplacesTheOldFileWhole)
{
    const QString target = tempPath(u"report.pdf"_s);
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the report printed last week");
        // The old file is readable and writable by its owner and readable by its group; the
        // replacement must keep exactly these bits.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    }
    print::Printer printer(print::pdfPrinterName());
    dialogs().queueFile(target);
    ASSERT_TRUE(printer.beginDocument(u"Report"_s));
    printer.printLine(u"This week"_s);
    printer.endDocument();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    // The mask keeps the owner, group and other bits and drops Qt's separate user bits (0x0700).
    const QFileDevice::Permissions ownerGroupOther(0x7777 & ~0x0700);  // the user's flags repeat the owner's
    EXPECT_EQ(file.permissions() & ownerGroupOther,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // No hidden partial file is left next to the replaced report.
    EXPECT_EQ(QDir(tempPath(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{u"report.pdf"_s});
}
