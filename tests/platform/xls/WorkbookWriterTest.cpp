/*
 * Tests the .xls writer by saving each workbook and reading it back with xlrd, then comparing
 * cells, looks, merged areas, row and column settings and sheet names with what was written. Each
 * test fills a WorkbookWriter through setText, setNumber, setLook, mergeCells and the row and
 * column calls, in any order. saveAndRead then saves into the fixture's temp folder and returns
 * what xlrd read. Other tests check the limits: text cleaning, sharing of the palette and formats,
 * texts split across records, files large enough to need a FAT extension, and saves that are
 * refused for content out of range or an unwritable path, which must leave an existing file
 * unchanged.
 */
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
        // Every call writes to the same out.xls, so each save replaces the last one; the
        // large-sheet test reads this path again afterwards.
        const QString path = tempPath(u"out.xls"_s);
        QString error;
        // A failed save is only an EXPECT, so the read still runs and the reason shows up in the
        // test output.
        EXPECT_TRUE(writer.save(path, &error)) << error.toStdString();
        ReadBook book;
        readWithXlrd(path, &book);
        return book;
    }
};

// Looks made of one or two settings.
xls::Look boldLook()
{
    xls::Look look;
    look.font.bold = true;
    return look;
}

xls::Look formatLook(const QString& code, bool bold = false)
{
    xls::Look look;
    look.numberFormat = code;
    look.font.bold = bold;
    return look;
}

xls::Look fillLook(quint32 rgb, bool bold = false)
{
    xls::Look look;
    look.background = rgb;
    look.font.bold = bold;
    return look;
}

// An ASSERT failing here returns from this helper only, not from the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// These bytes are put at the path before a save that must fail; reading the same bytes back
// afterwards shows the file was left untouched.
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
    // Texts that look like formulas or like numbers with leading zeros stay text. NaN and minus
    // infinity come back as error cells with NumError. Row 2 gets no cell at all, and 65535, 255
    // is the sheet's last cell.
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
    // The cases are listed row by row and column by column, so this equality also checks the order
    // in the file.
    EXPECT_EQ(book.cells, expected);
}

// A text may come with what no reader takes: half of a character that takes
// two UTF-16 units, or a control character pasted in. The workbook still
// opens, with U+FFFD in the half character's place and without the control
// characters; tab and line breaks stay.
TEST_F(WorkbookWriterTest, EveryTextIsValidUtf16WithoutControlCharacters)
{
    // The two units together form one character that takes two UTF-16 units; either one alone is
    // half a character.
    const QChar high(0xD83D), low(0xDE00), replacement(QChar::ReplacementCharacter);
    const QString face = QString(high) + low;
    const struct {
        const char* what;
        QString given;
        QString written;  // empty: no cell
    } cases[] = {
        {"a first half alone", u"A"_s + high + u"B"_s, u"A"_s + replacement + u"B"_s},
        {"a second half alone", QString(low) + u"B"_s, QString(replacement) + u"B"_s},
        {"a first half at the end", u"A"_s + high, u"A"_s + replacement},
        {"a first half before a whole character", QString(high) + face, QString(replacement) + face},
        {"a whole character", face, face},
        {"control characters", u"a"_s + QChar(1) + u"b"_s + QChar(0x1B) + u"c"_s + QChar(0) + u"d"_s
                                   + QChar(0x7F) + u"e"_s + QChar(0x85) + u"f"_s,
         u"abcdef"_s},
        {"tab and line breaks", u"a\tb\nc\r\nd"_s, u"a\tb\nc\r\nd"_s},
        {"nothing but control characters", QString(QChar(1)) + QChar(2), QString()},
    };
    // The sheet name gets the same cleaning as the cells: the lone first half becomes U+FFFD and
    // the 0x1B control character is dropped, as the check on sheetNames expects.
    xls::WorkbookWriter writer(u"Notes"_s + high + QChar(0x1B));
    int row = 0;
    // Each case gets its own row, numbered by its place in cases.
    for (const auto& c : cases)
        writer.setText(row++, 0, c.given);

    const ReadBook book = saveAndRead(writer);

    EXPECT_EQ(book.sheetNames, QStringList{u"Notes"_s + replacement});
    QMap<int, QString> texts;  // by row
    for (const ReadCell& cell : book.cells)
        texts.insert(cell.row, cell.text);
    row = 0;
    for (const auto& c : cases)
        EXPECT_EQ(texts.value(row++), c.written) << c.what;
    // The last case writes no cell, so texts holds one entry fewer than there are cases. For that
    // row, texts.value gives an empty QString, which matches its empty written.
    EXPECT_EQ(texts.size(), qsizetype(std::size(cases)) - 1)
        << "a text of control characters alone leaves its cell empty";

    // A reader decodes each record's part of a text on its own: after a
    // first unit, the text's characters of two units reach the end of the
    // table's first record with a first half, which must go on whole into
    // the next record.
    xls::WorkbookWriter across(u"Across"_s);
    // One "x" and then 3000 two-unit characters make 6001 UTF-16 units, with each pair starting
    // one unit after an even offset.
    const QString faces = u"x"_s + face.repeated(3000);
    across.setText(0, 0, faces);
    const ReadBook acrossBook = saveAndRead(across);
    ASSERT_EQ(acrossBook.cells.size(), 1);
    EXPECT_TRUE(acrossBook.cells[0].text == faces) << "the text comes back whole";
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
    // Setting an empty text removes the cell, so column 3 is absent from the result. A number
    // replaces an earlier text and a text replaces an earlier number.
    writer.setText(0, 3, QString());

    const ReadBook book = saveAndRead(writer);

    EXPECT_EQ(book.cells, (QList<ReadCell>{textCell(0, 0, u"text after a number"_s), numberCell(0, 1, 7),
                                           textCell(0, 2, u"second"_s)}));
}

TEST_F(WorkbookWriterTest, BoldCellsAndColumnWidths)
{
    xls::WorkbookWriter writer(u"Look"_s);
    writer.setText(0, 0, u"Surname"_s);
    writer.setLook(0, 0, boldLook());
    writer.setLook(0, 1, boldLook());  // before its value
    writer.setNumber(0, 1, 12.5);
    writer.setText(0, 2, u"plain again"_s);
    writer.setLook(0, 2, boldLook());
    // The default Look undoes the bold set just before, so the cell reads back plain.
    writer.setLook(0, 2, xls::Look());
    writer.setLook(1, 0, boldLook());    // a bold cell with no value
    // An empty look on a cell without a value writes nothing, while the bold look on row 1, column
    // 0 gives a blank cell that carries the bold.
    writer.setLook(1, 1, xls::Look());  // no value and no look: nothing to write
    writer.setColumnWidth(0, 30);
    writer.setColumnWidth(2, 0);
    writer.setColumnWidth(3, 1000);
    writer.setColumnWidth(4, 12.5);

    const ReadBook book = saveAndRead(writer);

    EXPECT_EQ(book.cells, (QList<ReadCell>{textCell(0, 0, u"Surname"_s, true), numberCell(0, 1, 12.5, true),
                                           textCell(0, 2, u"plain again"_s),
                                           {1, 0, ReadCell::Kind::Blank, {}, 0, true}}));
    // Widths come back in 1/256 of a character: 30 gives 7680, and 12.5 gives 3200. 1000 is held
    // to 255, giving 65280, and 0 stays 0.
    EXPECT_EQ(book.widths, (QMap<int, int>{{0, 30 * 256}, {2, 0}, {3, 255 * 256}, {4, 3200}}));
}

TEST_F(WorkbookWriterTest, NumbersShowInTheirFormatAndKeepTheirWholeValue)
{
    xls::WorkbookWriter writer(u"Formats"_s);
    // The format only changes how the number is shown. The stored double keeps every digit, so
    // 61.7857142857143 reads back whole under "0.00".
    writer.setNumber(0, 0, 61.7857142857143);
    writer.setLook(0, 0, formatLook(u"0.00"_s));
    writer.setNumber(0, 1, 3);
    writer.setLook(0, 1, formatLook(u"0"_s, true));
    writer.setNumber(0, 2, 4.5);  // General
    writer.setLook(0, 3, formatLook(u"0.000"_s));  // before its value
    writer.setNumber(0, 3, 1.0 / 3);
    // Text that looks like a format code is only text, and its cell keeps the General format.
    writer.setText(0, 4, u"0.00"_s);
    writer.setLook(1, 0, formatLook(QString()));  // no value and no look: nothing to write

    const ReadBook book = saveAndRead(writer);

    EXPECT_EQ(book.cells, (QList<ReadCell>{numberCell(0, 0, 61.7857142857143), numberCell(0, 1, 3, true),
                                           numberCell(0, 2, 4.5), numberCell(0, 3, 1.0 / 3),
                                           textCell(0, 4, u"0.00"_s)}));
    const struct {
        int col;
        QString format;
    } formats[] = {{0, u"0.00"_s}, {1, u"0"_s}, {2, u"General"_s}, {3, u"0.000"_s}, {4, u"General"_s}};
    for (const auto& f : formats)
        EXPECT_EQ(book.lookAt(0, f.col).numberFormat, f.format) << "column " << f.col;
}

TEST_F(WorkbookWriterTest, FillsKeepTheirColours)
{
    xls::WorkbookWriter writer(u"Colours"_s);
    writer.setText(0, 0, u"orange"_s);
    writer.setLook(0, 0, fillLook(0xFFA980));
    writer.setLook(0, 1, fillLook(0xFF0000));  // a colour the palette holds, on an empty cell
    writer.setNumber(0, 2, 7);
    xls::Look green = fillLook(0x00CA00, true);
    green.numberFormat = u"0.00"_s;
    writer.setLook(0, 2, green);
    // More colours than a workbook holds: with the three above, these 53 fill
    // its 56 places, and each colour past them shows as the nearest one the
    // workbook holds.
    constexpr int Shades = 53;
    // Shade i has red i*4 and blue 1, so the reds run 0, 4, … 208. The last shade, i = 52, is
    // 0xD00001, the reddest of them.
    for (int i = 0; i < Shades; ++i)
        writer.setLook(1, i, fillLook(quint32(i * 4) << 16 | 0x01));
    // 0xDF0001 differs from 0xD00001 only in red, by 0x0F, and no held colour is closer.
    writer.setLook(2, 0, fillLook(0xDF0001));  // nearest: 0xD00001
    // 0xFFA981 is one step of blue from 0xFFA980, which the first cell already put in the palette.
    writer.setLook(2, 1, fillLook(0xFFA981));  // nearest: 0xFFA980

    const ReadBook book = saveAndRead(writer);

    EXPECT_EQ(book.lookAt(0, 0), (ReadLook{u"General"_s, u"#ffa980"_s}));
    EXPECT_EQ(book.lookAt(0, 1), (ReadLook{u"General"_s, u"#ff0000"_s}));
    EXPECT_EQ(book.lookAt(0, 2), (ReadLook{u"0.00"_s, u"#00ca00"_s}));
    EXPECT_EQ(*findCell(book, u"7"_s), numberCell(0, 2, 7, true));
    for (int i = 0; i < Shades; ++i)
        EXPECT_EQ(book.lookAt(1, i).fill, u"#%1"_s.arg(quint32(i * 4) << 16 | 0x01, 6, 16, QChar(u'0'))) << i;
    EXPECT_EQ(book.lookAt(2, 0).fill, u"#d00001"_s);
    EXPECT_EQ(book.lookAt(2, 1).fill, u"#ffa980"_s);
}

TEST_F(WorkbookWriterTest, AlignmentBordersAndFontsReadBackAsWritten)
{
    // Builds a Look from the default one and applies a single change to it.
    auto with = [](const std::function<void(xls::Look&)>& change) {
        xls::Look look;
        change(look);
        return look;
    };
    // The default font: Arial at 200 twips, which is 10 pt, with no colour of its own.
    const ReadFont arial{u"Arial"_s, 200, false, {}};
    const ReadBorder none;
    // Thin lines read back as style 1. The other cases show Dashed as 3, Dotted as 4 and
    // DashDotDot as 11.
    const ReadBorder black{1, u"#000000"_s};
    const struct {
        const char* what;
        xls::Look look;
        ReadLayout layout;
        ReadFont font;
        bool bold = false;
        int rotation = 0;
    } cases[] = {
        {"the default look", {}, placed(0, 2), arial},
        {"centred in the middle, wrapped", with([](xls::Look& l) {
             l.across = xls::Across::Centre;
             l.down = xls::Down::Centre;
             l.wrap = true;
         }),
         placed(2, 1, true), arial},
        {"right at the top", with([](xls::Look& l) {
             l.across = xls::Across::Right;
             l.down = xls::Down::Top;
         }),
         placed(3, 0), arial},
        {"turned upward, left at the bottom", with([](xls::Look& l) {
             l.upward = true;
             l.across = xls::Across::Left;
         }),
         placed(1, 2), arial, false, 90},
        {"framed in thin black", with([](xls::Look& l) {
             l.borders.left = l.borders.right = l.borders.top = l.borders.bottom = {xls::Line::Thin, 0x000000};
         }),
         placed(0, 2, false, black, black, black, black), arial},
        {"each side its own line and colour", with([](xls::Look& l) {
             l.borders.left = {xls::Line::Dashed, 0xFF0000};
             l.borders.right = {xls::Line::Dotted, 0xD4D0C8};  // a colour the palette lacks
             l.borders.bottom = {xls::Line::DashDotDot, 0x0000FF};
         }),
         placed(0, 2, false, {3, u"#ff0000"_s}, {4, u"#d4d0c8"_s}, none, {11, u"#0000ff"_s}), arial},
        {"bold italic 8.25 pt in blue", with([](xls::Look& l) {
             // 8.25 pt at 20 twips per point gives 165.
             l.font.heightTwips = 165;
             l.font.bold = true;
             l.font.italic = true;
             l.font.colour = 0x0000FF;
         }),
         placed(0, 2), {u"Arial"_s, 165, true, u"#0000ff"_s}, true},
        {"a font of its own", with([](xls::Look& l) {
             l.font.name = u"Liberation Serif"_s;
             l.font.heightTwips = 240;
             l.font.colour = 0x808080;
         }),
         placed(0, 2), {u"Liberation Serif"_s, 240, false, u"#808080"_s}},
    };
    xls::WorkbookWriter writer(u"Layout"_s);
    for (int row = 0; row < int(std::size(cases)); ++row) {
        writer.setText(row, 0, QString::fromLatin1(cases[row].what));
        writer.setLook(row, 0, cases[row].look);
    }

    const ReadBook book = saveAndRead(writer);

    for (int row = 0; row < int(std::size(cases)); ++row) {
        SCOPED_TRACE(cases[row].what);
        EXPECT_EQ(book.layoutAt(row, 0), cases[row].layout);
        EXPECT_EQ(book.fontAt(row, 0), cases[row].font);
        // Each case writes its own description into column 0, so the text finds its cell. Rotation
        // is 90 only for the upward case.
        const ReadCell* cell = findCell(book, QString::fromLatin1(cases[row].what));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->bold, cases[row].bold);
        EXPECT_EQ(cell->rotation, cases[row].rotation);
    }
}

TEST_F(WorkbookWriterTest, MergedCellsReadBackAsGiven)
{
    xls::WorkbookWriter writer(u"Merged"_s);
    writer.setText(0, 0, u"across four columns"_s);
    // The arguments are the first row, first column, number of rows and number of columns. The
    // area 0, 0, 1, 4 covers row 0, columns 0 to 3, and reads back as {0, 0, 0, 3}: first row,
    // last row, first column, last column.
    writer.mergeCells(0, 0, 1, 4);
    writer.mergeCells(2, 1, 3, 1);  // down three rows
    writer.mergeCells(5, 0, 2, 2);
    writer.mergeCells(7, 0, 1, 1);  // one cell is no area
    // An area with zero rows covers nothing and is left out, like the single cell above it.
    writer.mergeCells(8, 0, 0, 3);
    // More areas than one record holds.
    for (int i = 0; i < 1500; ++i)
        writer.mergeCells(100 + i, 3, 1, 2);
    // A two-by-two area from 65534, 254 ends at 65535, 255.
    writer.mergeCells(65534, 254, 2, 2);  // up to the sheet's last cell

    const ReadBook book = saveAndRead(writer);

    QList<ReadMerge> expected{{0, 0, 0, 3}, {2, 4, 1, 1}, {5, 6, 0, 1}};
    for (int i = 0; i < 1500; ++i)
        expected.append({100 + i, 100 + i, 3, 4});
    expected.append({65534, 65535, 254, 255});
    EXPECT_EQ(book.merges, expected);
    // Merging creates no cells; only the one text written comes back.
    EXPECT_EQ(book.cells, QList<ReadCell>{textCell(0, 0, u"across four columns"_s)});
}

TEST_F(WorkbookWriterTest, LooksThatComeOutTheSameShareTheirRecords)
{
    // Many cells in few looks: a cell format and a font for each look, not
    // for each cell.
    xls::WorkbookWriter writer(u"Shared"_s);
    xls::Look framed;
    framed.borders.bottom = {xls::Line::Thin, 0x000000};
    const xls::Look looks[] = {boldLook(), fillLook(0x00CA00), framed};
    // The 20,000 cells spread over five columns, each in one of the three looks.
    for (int row = 0; row < 20'000; ++row)
        writer.setLook(row, row % 5, looks[row % 3]);
    // Fills past the palette's places show as the nearest colour the palette
    // holds, and so share that colour's cell format. Of the 56 places, black
    // (the frame's) keeps its own, and green and 54 of these take the others.
    for (int i = 0; i < 60; ++i)
        writer.setLook(20'000 + i, 0, fillLook(quint32(i * 4) << 16 | 0x01));

    const ReadBook book = saveAndRead(writer);

    constexpr int BuiltIn = 16;  // the built-in styles' and the default cell format
    // The 60 shades get 54 formats: black and green hold two of the 56 places, and the six shades
    // left over share the formats of their nearest held colours. That gives 16 + 3 + 54 = 73.
    EXPECT_EQ(book.xfCount, BuiltIn + 3 + 54);
    EXPECT_EQ(book.fontCount, 4 + 1 + 1) << "the normal font's four records, the unused font 4, the bold one";
}

TEST_F(WorkbookWriterTest, RowHeightsAndHiddenRowsAndColumns)
{
    xls::WorkbookWriter writer(u"Rows"_s);
    writer.setText(0, 0, u"tall"_s);
    writer.setRowHeight(0, 800);
    writer.setRowHidden(1, true);  // a hidden row without cells
    writer.setText(40, 2, u"hidden, in a later block of rows"_s);
    writer.setRowHidden(40, true);
    writer.setRowHeight(40, 600);
    // A height of 20000 reads back as 8190.
    writer.setRowHeight(41, 20000);
    // Showing a row that was never hidden leaves nothing to write, so row 42 is absent from the
    // rows read back.
    writer.setRowHidden(42, false);  // nothing to say about the row
    writer.setColumnWidth(3, 0);
    // A width of 0 hides column 3, while column 4 with width 12 stays shown.
    writer.setColumnWidth(4, 12);

    const ReadBook book = saveAndRead(writer);

    // Row 1 was only hidden, so it reads back at height 255.
    EXPECT_EQ(book.rows, (QMap<int, ReadRow>{{0, {800, false, true}},
                                              {1, {255, true, false}},
                                              {40, {600, true, true}},
                                              {41, {8190, false, true}}}));
    EXPECT_EQ(book.hiddenColumns, QList<int>{3});
    EXPECT_EQ(book.cells, (QList<ReadCell>{textCell(0, 0, u"tall"_s),
                                           textCell(40, 2, u"hidden, in a later block of rows"_s)}));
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
    // A writer with no cells at all still saves a workbook that opens with its named sheet.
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
        // Every thousandth text (i = 999, 1999, …) is as long as a cell allows, and every 250th (i
        // = 0, 250, …) is 4000 to 19999 units. The others are under 120 units; a length below the
        // prefix leaves the prefix alone.
        const qsizetype length = i % 1000 == 999 ? xls::MaxTextLength
                                 : i % 250 == 0  ? random.bounded(4000, 20000)
                                                 : random.bounded(0, 120);
        QString text = u"%1 Ñandú "_s.arg(i);  // a distinct start
        while (text.size() < length)
            text += filler.at(text.size() % filler.size());
        // Four texts per row fill rows 0 to 2499, so the repeats in rows 3000 to 3099 land past
        // them.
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
    // Makes sure that the four bytes read at 0x48 lie inside the file.
    ASSERT_GE(file.size(), 0x50);
    // In the compound file header, the field at 0x48 counts DIFAT sectors. A value above 0 shows
    // the FAT grew past the 109 entries the header holds; the message explains a zero.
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
        {"negative row", [](xls::WorkbookWriter& w) { w.setLook(-1, 0, boldLook()); }, u"65,536 rows"_s},
        {"merged cells past the last row", [](xls::WorkbookWriter& w) { w.mergeCells(65535, 0, 2, 1); },
         u"65,536 rows"_s},
        {"merged cells that overlap",
         [](xls::WorkbookWriter& w) {
             // This area covers row 5, columns 2 to 4, and the next covers rows 0 to 8 in column
             // 3. They share the cell 5, 3. The message counts from 1, so 0, 3 is "row 1, column
             // 4" and 5, 2 is "row 6, column 3".
             w.mergeCells(5, 2, 1, 3);
             w.mergeCells(0, 3, 9, 1);
         },
         u"Merged cells overlap: the area from row 1, column 4 and the one from row 6, column 3 share cells."_s},
        {"width past the last column", [](xls::WorkbookWriter& w) { w.setColumnWidth(300, 10); }, u"256 columns"_s},
        {"text too long for a cell", [](xls::WorkbookWriter& w) { w.setText(0, 0, QString(32768, u'a')); },
         u"32,767"_s},
        {"more fonts than a workbook holds",
         [](xls::WorkbookWriter& w) {
             for (int i = 0; i < 600; ++i) {
                 xls::Look look;
                 // Heights 300 to 899 make 600 distinct fonts, placed 100 to a row from row 1.
                 look.font.heightTwips = 300 + i;
                 w.setLook(1 + i / 100, i % 100, look);
             }
         },
         u"The sheet uses 600 different fonts; an .xls file holds at most 508."_s},
        {"more looks than a workbook holds",
         [](xls::WorkbookWriter& w) {
             // Every alignment with every line on two sides, framed above or
             // not: all but one of them (General at the bottom, no lines) a
             // look of their own.
             const xls::Line lines[] = {xls::Line::None,   xls::Line::Thin,  xls::Line::Medium,
                                        xls::Line::Dashed, xls::Line::Dotted, xls::Line::Thick,
                                        xls::Line::Hair,   xls::Line::DashDot, xls::Line::DashDotDot};
             int cell = 0;
             for (const xls::Line left : lines) {
                 for (const xls::Line right : lines) {
                     // 4 across times 3 down times wrap, upward and the top frame makes 96
                     // alignments for each left and right line pair. 9 × 9 × 96 gives 7776 looks,
                     // and leaving out the default one gives 7775.
                     for (int alignment = 0; alignment < 4 * 3 * 2 * 2 * 2; ++alignment, ++cell) {
                         xls::Look look;
                         look.borders.top.line = alignment / 48 ? xls::Line::Thin : xls::Line::None;
                         look.borders.left.line = left;
                         look.borders.right.line = right;
                         look.across = xls::Across(alignment % 4);
                         look.down = xls::Down(alignment / 4 % 3);
                         look.wrap = alignment / 12 % 2;
                         look.upward = alignment / 24 % 2;
                         w.setLook(1 + cell / 256, cell % 256, look);
                     }
                 }
             }
         },
         u"The sheet's cells have 7775 different looks; an .xls file holds at most 3984."_s},
    };
    // One existing file serves every case; each refused save must leave exactly ExistingContent at
    // the path.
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
    // The reason names the path with the platform's native separators.
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_EQ(fileBytes(path), ExistingContent);
    // The folder's only file is the one already there, so no temporary file is left behind.
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

TEST_F(WorkbookWriterTest, SaveIntoUnwritableFolderLeavesExistingFileWhole)
{
    const QString folder = tempPath(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + u"/marks.xls"_s;
    writeFile(path, ExistingContent);
    // Write permission is taken away while read and execute stay, so the existing file can still
    // be read back for the check.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QFile probe(folder + u"/probe"_s);
    // If a file can still be created here, this user can write into read-only folders and the save
    // would succeed. The test then gives the folder its write permission back and skips.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders";
    }

    expectFailedSaveKeepsFile(path);

    // Gives the folder back the write permission taken away above.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(WorkbookWriterTest, SaveWithNoRoomForTheTemporaryFileLeavesExistingFileWhole)
{
    // A name at the file system's limit leaves no room for the temporary
    // file's longer name beside it; this holds for every user.
    const QString folder = tempPath(u"long"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    // 251 characters plus ".xls" make a name of 255 UTF-16 units.
    const QString path = folder + u"/"_s + QString(251, u'm') + u".xls"_s;
    writeFile(path, ExistingContent);

    expectFailedSaveKeepsFile(path);
}

}  // namespace
