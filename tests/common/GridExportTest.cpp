/*
 * Tests the grid export path: ExportFileName, which builds the offered file name,
 * ExportGridWithStandardOptions, which drives a scripted save dialog and its message boxes, and
 * QenExportGrid when a folder is given. Each test gets a fresh window holding a protected
 * 3-column, 2-row grid whose row 0 carries three header texts, and gTempFolder points at a tandro
 * folder under the test temp path. Tests queue file names and answers on dialogs() before the
 * export, then check the recorded requests and prompts, the files on disk, and that the grid's
 * header, protection and visibility settings come back unchanged.
 */
#include "common/ExportFileName.h"
#include "common/ProgramIdentity.h"
#include "common/QenExportGrid.h"
#include "common/SessionState.h"
#include "platform/grid/GridSheet.h"
#include "support/TestEnvironment.h"
#include "support/XlrdReadBack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <memory>

using namespace Qt::StringLiterals;
namespace Answer = dialogs::Answer;

namespace {

// The prompt expected when the save dialog gives back an empty name.
const QString NoNameMessage = u"You must provide a path and name for your export file."_s;

class GridExportTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        // The folder must exist before gTempFolder names it, since the log test later expects
        // LOGFILE.TXT directly inside it.
        QDir().mkpath(tempPath(u"tandro"_s));
        gTempFolder = tempPath(u"tandro"_s) + u"/"_s;
        m_window = std::make_unique<QWidget>();
        m_grid = new grid::GridSheet(m_window.get());
        m_grid->setColCount(3);
        m_grid->setRowCount(2);
        // SetCellText takes the column first, then the row; row 0 holds the headers the read-back
        // expects as the sheet's first row.
        m_grid->SetCellText(1, 0, u"Name"_s);
        m_grid->SetCellText(2, 0, u"Score"_s);
        m_grid->SetCellText(3, 0, u"Note"_s);
        // None of these is a default, so expectSettingsAsBefore can tell when an export changed
        // one and did not put it back.
        m_grid->setShowColHeaders(false);
        m_grid->setShowRowHeaders(false);
        m_grid->setColHeaderMode(0);
        m_grid->setRowHeaderMode(1);
        m_grid->setProtect(true);
        m_window->show();
    }
    void TearDown() override
    {
        // The grid is a child of the window, so this deletes it too; SetUp makes a new one before
        // any test uses m_grid.
        m_window.reset();
        gTempFolder.clear();
        // Some cases switch the running program, and the offered name's version follows it, so
        // each test starts from TelvoMain.
        SetRunningProgram(HollinProgram::TelvoMain);
        HollinTest::TearDown();
    }

    void expectSettingsAsBefore() const
    {
        EXPECT_FALSE(m_grid->ShowColHeaders());
        EXPECT_FALSE(m_grid->ShowRowHeaders());
        EXPECT_EQ(m_grid->ColHeaderMode(), 0);
        EXPECT_EQ(m_grid->RowHeaderMode(), 1);
        EXPECT_TRUE(m_grid->Protect());
    }

    // Files only, so the tandro folder itself does not make a folder look non-empty.
    QStringList filesIn(const QString& folder) const { return QDir(folder).entryList(QDir::Files); }

    std::unique_ptr<QWidget> m_window;
    grid::GridSheet* m_grid = nullptr;
};

TEST_F(GridExportTest, FileNameFollowsTheOptionsInTheirOrder)
{
    // A fixed time makes the date part predictable: 21:05 on the 3rd of March is written
    // "2026-03-03 21-05".
    const QDateTime fivePastNine(QDate(2026, 3, 3), QTime(21, 5));
    const struct {
        bool version, blank, date;
        QString name;
    } cases[] = {
        {true, true, true, u"Hollin v1.1.0 - Register  - 2026-03-03 21-05.xls"_s},
        {false, false, false, u"Hollin - Register.xls"_s},
        {true, false, false, u"Hollin v1.1.0 - Register.xls"_s},
        {false, true, false, u"Hollin - Register .xls"_s},
        {false, false, true, u"Hollin - Register - 2026-03-03 21-05.xls"_s},
    };
    // With all three options on, the name is "Hollin" + " v1.1.0" + " - Register" + " " + " -
    // 2026-03-03 21-05" + ".xls", so the blank gives a double space before the date.
    for (const auto& c : cases)
        EXPECT_EQ(ExportFileName(u"Register"_s, c.version, c.blank, c.date, u"1.1.0"_s, fivePastNine), c.name);
    // Midnight is written with zero padding as "00-00".
    EXPECT_EQ(ExportFileName(u"X"_s, false, false, true, {}, QDateTime(QDate(2026, 12, 31), QTime(0, 0))),
              u"Hollin - X - 2026-12-31 00-00.xls"_s);
}

TEST_F(GridExportTest, CancelledDialogExportsNothingAndSaysSo)
{
    const struct {
        HollinProgram program;
        QString title;
        QString offered;
    } cases[] = {
        {HollinProgram::TelvoMain, u"Educator Register"_s, u"Hollin v1.1.0 - Educator Register  - 2026-03-03 21-05.xls"_s},
        {HollinProgram::OrvanMain, u"Learner List"_s, u"Hollin v25.0.0 - Learner List  - 2026-03-03 21-05.xls"_s},
        // A character no file name can hold is replaced in the offered name only.
        {HollinProgram::TelvoMain, u"Scores 2025/2026"_s, u"Hollin v1.1.0 - Scores 2025-2026  - 2026-03-03 21-05.xls"_s},
    };
    for (const auto& c : cases) {
        // Cleared per case, so the recorded dialogs, prompts and boxes belong to this export
        // alone.
        dialogs().clear();
        SetRunningProgram(c.program);
        // An empty name from the dialog is how a cancel is scripted.
        dialogs().queueFile(QString());
        dialogs().queueAnswer(Answer::Ok);
        ExportGridWithStandardOptions(*m_grid, c.title, u"Sheet1"_s);
        // Exactly one file dialog is recorded, so the export does not ask again after the empty
        // answer.
        ASSERT_EQ(dialogs().fileDialogs().size(), 1U);
        const auto& request = dialogs().fileDialogs().front();
        EXPECT_EQ(request.fileName, c.offered);
        EXPECT_EQ(request.filter, u"Excel Files (*.xls)|*.xls"_s);
        EXPECT_EQ(request.mode, dialogs::FileDialogRequest::Mode::Save);
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{NoNameMessage});
        EXPECT_EQ(dialogs().boxes().front().title, u"User Message"_s);
    }
    // Neither the export nor its log reached the temp base or the tandro folder.
    EXPECT_TRUE(filesIn(tempPath(QString())).isEmpty());
    EXPECT_TRUE(filesIn(tempPath(u"tandro"_s)).isEmpty());
    EXPECT_TRUE(m_grid->isVisible());
    expectSettingsAsBefore();
}

TEST_F(GridExportTest, FailedExportSaysSoAndRestoresTheGrid)
{
    // Run once hidden and once shown: the grid must return to whichever visibility it had.
    for (bool visible : {true, false}) {
        dialogs().clear();
        m_grid->setVisible(visible);
        dialogs().queueFile(tempPath(u"missing folder/out.xls"_s));
        dialogs().queueAnswer(Answer::Ok);
        ExportGridWithStandardOptions(*m_grid, u"Register"_s, u"Sheet1"_s);
        ASSERT_EQ(dialogs().prompts().size(), 1U);
        // Only the start is compared, because the reason after the colon comes from the system.
        EXPECT_TRUE(dialogs().prompts()[0].startsWith(u"Export did not succeed.\r\nCould not create \""_s +
                                                     tempPath(u"missing folder/out.xls"_s) + u"\": "_s))
            << dialogs().prompts()[0].toStdString();
        EXPECT_EQ(m_grid->isVisible(), visible);
        expectSettingsAsBefore();
    }
    // The export did not create the missing folder while failing.
    EXPECT_FALSE(QFileInfo::exists(tempPath(u"missing folder"_s)));

    // A text longer than a cell holds.
    dialogs().clear();
    // 40000 characters is over the 32,767 limit; the grid cell in column 3, row 2 is reported as
    // row 3, column 3.
    m_grid->SetCellText(3, 2, QString(40000, u'x'));
    dialogs().queueFile(tempPath(u"out.xls"_s));
    dialogs().queueAnswer(Answer::Ok);
    ExportGridWithStandardOptions(*m_grid, u"Register"_s, u"Sheet1"_s);
    EXPECT_EQ(dialogs().prompts(),
              std::vector<QString>{u"Export did not succeed.\r\nThe text for row 3, column 3 has 40000 characters; "
                                   u"an .xls cell holds at most 32,767."_s});
    // The failed export leaves no partial file behind.
    EXPECT_FALSE(QFileInfo::exists(tempPath(u"out.xls"_s)));
}

TEST_F(GridExportTest, TheLogIsNeverWrittenThroughALink)
{
    const QString victim = tempPath(u"victim.txt"_s);
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own notes");
    }
    // The log's path becomes a link to the user's file; the export must still succeed and the
    // linked file keep its text.
    ASSERT_TRUE(QFile::link(victim, ExportLogFile()));
    dialogs().queueFile(tempPath(u"out.xls"_s));
    ExportGridWithStandardOptions(*m_grid, u"Register"_s, u"Sheet1"_s);
    EXPECT_TRUE(dialogs().boxes().empty()) << "a log that cannot be written does not fail the export";
    EXPECT_TRUE(QFileInfo::exists(tempPath(u"out.xls"_s)));
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the user's own notes"));
}

TEST_F(GridExportTest, ExportedWorkbookReadsBackWithItsSheetTextsAndNumbers)
{
    m_grid->setRowCount(4);
    const QString rows[][3] = {
        {u"Zoë Müller-Ndlovu"_s, u"3.5"_s, u"=SUM(A1:A2)"_s},
        {u"O'Brien"_s, u"4"_s, u"+27 12 345"_s},
        {u"Ṭhabo"_s, u"2"_s, u"-dropped"_s},
        {u"Lee"_s, u"1"_s, u"@home"_s},
    };
    for (int row = 1; row <= 4; ++row) {
        // The cursor selects column 2 of each data row and makes that cell a number, so only the
        // Score column is exported as numbers.
        m_grid->setCursorCol(2);
        m_grid->setCursorRow(row);
        m_grid->setCellType(grid::CellKind::Number);
        for (int col = 1; col <= 3; ++col)
            m_grid->SetCellText(col, row, rows[row - 1][col - 1]);
    }
    const QString file = tempPath(u"register.xls"_s);
    dialogs().queueFile(file);
    ExportGridWithStandardOptions(*m_grid, u"Register"_s, u"Educators"_s);
    EXPECT_TRUE(dialogs().boxes().empty()) << "a successful export shows nothing";
    expectSettingsAsBefore();

    ReadBook book;
    // The file is read back with xlrd, a separate reader, so the check does not rest on the
    // writer's own idea of the format.
    readWithXlrd(file, &book);
    EXPECT_EQ(book.sheetNames, QStringList{u"Educators"_s});
    // The column headers first, then every row; formula-like texts stay texts.
    QList<ReadCell> expected{textCell(0, 0, u"Name"_s), textCell(0, 1, u"Score"_s), textCell(0, 2, u"Note"_s)};
    for (int row = 1; row <= 4; ++row) {
        expected.append(textCell(row, 0, rows[row - 1][0]));
        // "3.5" is expected as 3.5 and "4" as 4.0.
        expected.append(numberCell(row, 1, rows[row - 1][1].toDouble()));
        expected.append(textCell(row, 2, rows[row - 1][2]));
    }
    EXPECT_EQ(book.cells, expected);

    // The log lies in the program's temporary folder.
    EXPECT_TRUE(QFileInfo::exists(tempPath(u"tandro/LOGFILE.TXT"_s)));
}

TEST_F(GridExportTest, LogGoesToTheTemporaryBaseWithoutATemporaryFolder)
{
    // Without a temporary folder the log goes to the folder in the Temp environment variable,
    // which is set here and put back at the end.
    gTempFolder.clear();
    const QByteArray before = qgetenv("Temp");
    qputenv("Temp", tempPath(u"base"_s).toLocal8Bit());
    QDir().mkpath(tempPath(u"base"_s));
    EXPECT_EQ(ExportLogFile(), tempPath(u"base/LOGFILE.TXT"_s));
    dialogs().queueFile(tempPath(u"out.xls"_s));
    ExportGridWithStandardOptions(*m_grid, u"Register"_s, u"Sheet1"_s);
    EXPECT_TRUE(QFileInfo::exists(tempPath(u"base/LOGFILE.TXT"_s)));
    // isNull tells an unset variable from one set to an empty value, so the environment is
    // restored as it was.
    if (before.isNull())
        qunsetenv("Temp");
    else
        qputenv("Temp", before);
}

TEST_F(GridExportTest, FolderGivenSkipsTheDialogAndFillsTheResultBox)
{
    QLineEdit result;
    dialogs().queueAnswer(Answer::Ok);
    // With a folder given no file dialog is shown; the title "A/B" becomes "A-B" in the name, and
    // the full path lands in the result box.
    QenExportGrid(*m_grid, u"A/B"_s, u"Sheet1"_s, false, false, false, 255, false, true, &result,
                  tempPath(QString()), false);
    const QString file = tempPath(u"Hollin - A-B.xls"_s);
    EXPECT_TRUE(dialogs().fileDialogs().empty());
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Export complete."_s});
    EXPECT_EQ(result.text(), file);
    EXPECT_TRUE(QFileInfo::exists(file));
    // Unprotected for the export only.
    expectSettingsAsBefore();
}

}  // namespace
