#include "support/XlrdReadBack.h"

#include "platform/xls/WorkbookWriter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

#include <functional>
#include <limits>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

class WorkbookWriterTest : public HollinTest {
protected:
    // Saves the workbook and reads it back with xlrd.
    ReadBook saveAndRead(const xls::WorkbookWriter& writer)
    {
        const QString path = tempPath(u"out.xls"_s);
        QString error;
        EXPECT_TRUE(writer.save(path, &error)) << error.toStdString();
        ReadBook book;
        readWithXlrd(path, &book);
        return book;
    }
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

const QByteArray ExistingContent = "an earlier export that must survive";

TEST_F(WorkbookWriterTest, CellsReadBackAsWritten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    constexpr double NumError = 0x24;  // #NUM!
    struct Case {
        int row, col;
        std::variant<QString, double> value;
        ReadCell expected;
    };
    const QList<Case> cases = {
        {0, 0, u"Ngcobo Ñandú"_s, textCell(0, 0, u"Ngcobo Ñandú"_s)},
        {0, 1, u"D'Oliveira"_s, textCell(0, 1, u"D'Oliveira"_s)},
        {0, 2, u"=SUM(A1)"_s, textCell(0, 2, u"=SUM(A1)"_s)},
        {0, 3, u"=1+1"_s, textCell(0, 3, u"=1+1"_s)},
        {0, 4, u"007"_s, textCell(0, 4, u"007"_s)},
        {0, 5, u"Zoë 😀 漢字 Ωμέγα"_s, textCell(0, 5, u"Zoë 😀 漢字 Ωμέγα"_s)},
        {0, 6, u"  two\nlines  "_s, textCell(0, 6, u"  two\nlines  "_s)},
        {1, 0, 42.0, numberCell(1, 0, 42.0)},
        {1, 1, -0.1, numberCell(1, 1, -0.1)},
        {1, 2, 1e300, numberCell(1, 2, 1e300)},
        {1, 3, 123456789012.0, numberCell(1, 3, 123456789012.0)},
        {1, 4, nan, {1, 4, ReadCell::Kind::Error, {}, NumError, false}},
        {1, 5, -infinity, {1, 5, ReadCell::Kind::Error, {}, NumError, false}},
        {3, 0, u"skips a row"_s, textCell(3, 0, u"skips a row"_s)},
        {65535, 255, u"the last cell"_s, textCell(65535, 255, u"the last cell"_s)},
    };
    xls::WorkbookWriter writer(u"Marks"_s);
    // Written out of order: the file must still hold them row by row.
    for (auto it = cases.crbegin(); it != cases.crend(); ++it) {
        if (const auto* text = std::get_if<QString>(&it->value))
            writer.setText(it->row, it->col, *text);
        else
            writer.setNumber(it->row, it->col, std::get<double>(it->value));
    }

    const ReadBook book = saveAndRead(writer);

    EXPECT_EQ(book.sheetNames, QStringList{u"Marks"_s});
    QList<ReadCell> expected;
    for (const Case& c : cases)
        expected.append(c.expected);
    EXPECT_EQ(book.cells, expected);
}

TEST_F(WorkbookWriterTest, LastWriteWins)
{
    xls::WorkbookWriter writer(u"Sheet"_s);
    writer.setNumber(0, 0, 5);
    writer.setText(0, 0, u"text after a number"_s);
    writer.setText(0, 1, u"a number after text"_s);
    writer.setNumber(0, 1, 7);
    writer.setText(0, 2, u"first"_s);
    writer.setText(0, 2, u"second"_s);
    writer.setText(0, 3, u"cleared"_s);
    writer.setText(0, 3, QString());

    const ReadBook book = saveAndRead(writer);

    EXPECT_EQ(book.cells, (QList<ReadCell>{textCell(0, 0, u"text after a number"_s), numberCell(0, 1, 7),
                                           textCell(0, 2, u"second"_s)}));
}

TEST_F(WorkbookWriterTest, BoldCellsAndColumnWidths)
{
    xls::WorkbookWriter writer(u"Look"_s);
    writer.setText(0, 0, u"Surname"_s);
    writer.setBold(0, 0, true);
    writer.setBold(0, 1, true);  // before its value
    writer.setNumber(0, 1, 12.5);
    writer.setText(0, 2, u"plain again"_s);
    writer.setBold(0, 2, true);
    writer.setBold(0, 2, false);
    writer.setBold(1, 0, true);   // a bold cell with no value
    writer.setBold(1, 1, false);  // no value and no look: nothing to write
    writer.setColumnWidth(0, 30);
    writer.setColumnWidth(2, 0);
    writer.setColumnWidth(3, 1000);

    const ReadBook book = saveAndRead(writer);

    EXPECT_EQ(book.cells, (QList<ReadCell>{textCell(0, 0, u"Surname"_s, true), numberCell(0, 1, 12.5, true),
                                           textCell(0, 2, u"plain again"_s),
                                           {1, 0, ReadCell::Kind::Blank, {}, 0, true}}));
    EXPECT_EQ(book.widths, (QMap<int, int>{{0, 30 * 256}, {2, 0}, {3, 255 * 256}}));
}

TEST_F(WorkbookWriterTest, SheetNamesAreMadeFitForATab)
{
    const struct {
        QString given, expected;
    } cases[] = {
        {u"Register 2026"_s, u"Register 2026"_s},
        {u"Grade [7]: a/b\\c*d?"_s, u"Grade _7__ a_b_c_d_"_s},
        {QString(), u"Sheet1"_s},
        {u"Learners of the whole school 2026 term one"_s, u"Learners of the whole school 20"_s},
        {u"Ñandú's leerders"_s, u"Ñandú's leerders"_s},
        {QString(30, u'x') + u"😀"_s, QString(30, u'x')},  // never half a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        xls::WorkbookWriter writer(c.given);
        writer.setText(0, 0, u"x"_s);
        EXPECT_EQ(saveAndRead(writer).sheetNames, QStringList{c.expected});
    }
}

TEST_F(WorkbookWriterTest, EmptyWorkbookOpens)
{
    const ReadBook book = saveAndRead(xls::WorkbookWriter(u"Nothing yet"_s));

    EXPECT_EQ(book.sheetNames, QStringList{u"Nothing yet"_s});
    EXPECT_TRUE(book.cells.isEmpty());
}

TEST_F(WorkbookWriterTest, LargeStringTableSpansContinueRecords)
{
    // Ten thousand distinct texts of varied lengths, so that texts start and
    // break at many different places in the records; a few are longer than a
    // record, up to the longest text a cell holds.
    QRandomGenerator random(2026);
    QList<ReadCell> expected;
    xls::WorkbookWriter writer(u"Strings"_s);
    const QString filler = u"abcdefghijklmnopqrstuvwxyz ÀÉÎÕÜ"_s;
    for (int i = 0; i < 10'000; ++i) {
        const qsizetype length = i % 1000 == 999 ? xls::MaxTextLength
                                 : i % 250 == 0  ? random.bounded(4000, 20000)
                                                 : random.bounded(0, 120);
        QString text = u"%1 Ñandú "_s.arg(i);  // a distinct start
        while (text.size() < length)
            text += filler.at(text.size() % filler.size());
        const int row = i / 4, col = i % 4;
        writer.setText(row, col, text);
        expected.append(textCell(row, col, text));
    }
    // The same texts again, which the table holds only once.
    for (int i = 0; i < 100; ++i) {
        writer.setText(3000 + i, 0, expected[i].text);
        expected.append(textCell(3000 + i, 0, expected[i].text));
    }

    const ReadBook book = saveAndRead(writer);

    EXPECT_EQ(book.cells, expected);
}

TEST_F(WorkbookWriterTest, LargeSheetNeedsTheFatExtension)
{
    // Large enough that the FAT outgrows the 109 sectors the header lists,
    // and reaching the last row a sheet has.
    QList<ReadCell> expected;
    xls::WorkbookWriter writer(u"Big"_s);
    for (int row = 0; row < xls::MaxRows; ++row) {
        const QString text = u"Learner %1, a text long enough to fill the file"_s.arg(row);
        writer.setNumber(row, 0, row);
        writer.setText(row, 1, text);
        writer.setNumber(row, 2, row / 8.0);
        expected << numberCell(row, 0, row) << textCell(row, 1, text) << numberCell(row, 2, row / 8.0);
    }

    const ReadBook book = saveAndRead(writer);

    const QByteArray file = fileBytes(tempPath(u"out.xls"_s));
    ASSERT_GE(file.size(), 0x50);
    EXPECT_GT(qFromLittleEndian<quint32>(file.constData() + 0x48), 0u) << "the file needs no DIFAT sector";
    EXPECT_EQ(book.cells.size(), expected.size());
    EXPECT_EQ(book.cells, expected);
}

TEST_F(WorkbookWriterTest, WorkbookBeyondTheSheetIsRefusedAndLeavesExistingFileWhole)
{
    const struct {
        const char* what;
        std::function<void(xls::WorkbookWriter&)> write;
        QString reason;
    } cases[] = {
        {"row past the last", [](xls::WorkbookWriter& w) { w.setText(65536, 0, u"x"_s); }, u"65,536 rows"_s},
        {"column past the last", [](xls::WorkbookWriter& w) { w.setNumber(0, 256, 1); }, u"256 columns"_s},
        {"negative row", [](xls::WorkbookWriter& w) { w.setBold(-1, 0, true); }, u"65,536 rows"_s},
        {"width past the last column", [](xls::WorkbookWriter& w) { w.setColumnWidth(300, 10); }, u"256 columns"_s},
        {"text too long for a cell", [](xls::WorkbookWriter& w) { w.setText(0, 0, QString(32768, u'a')); },
         u"32,767"_s},
    };
    const QString path = tempPath(u"existing.xls"_s);
    writeFile(path, ExistingContent);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        xls::WorkbookWriter writer(u"Sheet"_s);
        writer.setText(0, 0, u"fits"_s);
        c.write(writer);
        QString error;
        EXPECT_FALSE(writer.save(path, &error));
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        EXPECT_EQ(fileBytes(path), ExistingContent);
    }
}

// A save that cannot write returns false with the reason and leaves the file
// already there as it was, with no temporary file beside it.
void expectFailedSaveKeepsFile(const QString& path)
{
    xls::WorkbookWriter writer(u"Sheet"_s);
    writer.setText(0, 0, u"new"_s);
    QString error;
    EXPECT_FALSE(writer.save(path, &error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_EQ(fileBytes(path), ExistingContent);
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

TEST_F(WorkbookWriterTest, SaveIntoUnwritableFolderLeavesExistingFileWhole)
{
    const QString folder = tempPath(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + u"/marks.xls"_s;
    writeFile(path, ExistingContent);
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QFile probe(folder + u"/probe"_s);
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders";
    }

    expectFailedSaveKeepsFile(path);

    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(WorkbookWriterTest, SaveWithNoRoomForTheTemporaryFileLeavesExistingFileWhole)
{
    // A name at the file system's limit leaves no room for the temporary
    // file's longer name beside it; this holds for every user.
    const QString folder = tempPath(u"long"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + u"/"_s + QString(251, u'm') + u".xls"_s;
    writeFile(path, ExistingContent);

    expectFailedSaveKeepsFile(path);
}

}  // namespace
