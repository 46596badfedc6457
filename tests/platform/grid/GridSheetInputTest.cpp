/*
 * Tests a GridSheet driven by real key and mouse events rather than by direct calls. SetUp shows a
 * 3-column, 4-row sheet in an active window and puts focus on its table view. The helpers then
 * send every key to QApplication::focusWidget(), so whether an in-cell editor opened is read from
 * where focus went. Change, ButtonClicked, AfterUserSort, KeyPress and LeaveRow are watched with
 * QSignalSpy or lambdas. The cases check that the program's own writes raise none of these
 * signals, while the user's edits, sorts and row moves do.
 */
#include "platform/db/Connection.h"
#include "platform/db/RowReader.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using grid::GridSheet;

namespace {

// A sheet shown on screen, typed into the way a user types: key by key into
// whatever has the focus.
class GridSheetInputTest : public HollinTest {
protected:
    // A fresh sheet is built for each test, since gtest creates a new fixture object per TEST_F,
    // so settings made in one test never reach another.
    GridSheet sheet;

    // Keys go to the focus widget, so the window must be active and the view focused before any
    // test types; otherwise clicks would land nowhere.
    void SetUp() override
    {
        HollinTest::SetUp();
        sheet.setColCount(3);
        sheet.setRowCount(4);
        sheet.resize(500, 300);
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        // A fatal failure here stops setup, and gtest then skips the test body rather than typing
        // into a window that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
        sheet.view()->setFocus();
    }

    // Each character is sent to whatever has focus at that moment: the first one, typed into the
    // view, opens the editor, and the rest go into that editor. Only Latin-1 characters can be
    // typed this way.
    void type(const QString& text)
    {
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }
    // An editor takes what was typed once the key has been dealt with.
    void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }

    void clickHeader(int col)
    {
        QHeaderView* header = sheet.view()->horizontalHeader();
        // Columns are counted from 1 and header sections from 0, hence col - 1; column 1 is
        // clicked in section 0, 4 pixels inside its left edge and halfway down the header.
        const QPoint at(header->sectionViewportPosition(col - 1) + 4, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    // Cell settings such as the lock apply to the cursor cell, so this moves the cursor first and
    // leaves it at (col, row) afterwards.
    void lock(int col, int row, bool locked)
    {
        sheet.setCursorCol(col);
        sheet.setCursorRow(row);
        sheet.setCellLocked(locked);
    }
};

// A window about to drop or keep what the user typed first ends the edit in
// progress: the text goes into the cell as on Enter, with its change event.
TEST_F(GridSheetInputTest, FinishingAnEditInProgressKeepsTheTypedText)
{
    // The spy starts before the first FinishEditing so that a stray event from the no-editor call
    // would be counted.
    QSignalSpy changes(&sheet, &GridSheet::Change);
    sheet.FinishEditing();
    EXPECT_EQ(changes.count(), 0) << "no editor, nothing to finish";

    sheet.SetActiveCell(2, 3);
    type(u"half"_s);
    // The first typed key moved focus from the view into an editor, and until the edit ends the
    // cell itself still holds nothing.
    ASSERT_NE(QApplication::focusWidget(), sheet.view()) << "the editor is open";
    EXPECT_EQ(sheet.GetCellText(2, 3), QString());

    sheet.FinishEditing();
    EXPECT_EQ(sheet.GetCellText(2, 3), u"half"_s);
    ASSERT_EQ(changes.count(), 1);
    // Change carries the column first, then the row.
    EXPECT_EQ(changes.at(0), (QList<QVariant>{2, 3}));
    EXPECT_EQ(QApplication::focusWidget(), sheet.view()) << "the editor is closed";
}

// Text the program sets in a cell being edited shows in its editor at once,
// so ending the edit does not bring the older text back.
TEST_F(GridSheetInputTest, TextSetWhileTheCellIsEditedIsWhatTheEditKeeps)
{
    sheet.SetActiveCell(2, 3);
    type(u"old"_s);
    ASSERT_NE(QApplication::focusWidget(), sheet.view()) << "the editor is open";
    // If the open editor kept "old", finishing the edit would write it back over "new".
    sheet.SetCellText(2, 3, u"new"_s);
    sheet.FinishEditing();
    EXPECT_EQ(sheet.GetCellText(2, 3), u"new"_s);
}

// The program moves, copies or clears cells while one of them is open in an
// editor (a reload, say): the editor shows what the cell then holds, so the
// end of the edit is no change of the user's.
TEST_F(GridSheetInputTest, CellsTheProgramRewritesUnderAnOpenEditorAreNoEditOfTheUser)
{
    // In each case, cell (2,3), which holds "c", is open in an editor while the program rewrites
    // the column. Inserting a row at 3 pushes "c" to row 4 and leaves row 3 empty. Deleting row 2
    // moves "c" and "d" up and empties row 4.
    const struct {
        const char* what;
        std::function<void(GridSheet&)> write;
        QStringList column;  // column 2, rows 1 to 4, afterwards
    } cases[] = {
        {"rows inserted above", [](GridSheet& s) { s.InsertRows(3, 1); }, {u"a"_s, u"b"_s, u""_s, u"c"_s}},
        {"rows deleted above", [](GridSheet& s) { s.DeleteRows(2, 1); }, {u"a"_s, u"c"_s, u"d"_s, u""_s}},
        {"a row copied over", [](GridSheet& s) { s.CopyCells(1, 1, 3, 1, 1, 3); }, {u"a"_s, u"b"_s, u"a"_s, u"d"_s}},
        {"cleared", [](GridSheet& s) { s.ClearRange(1, 3, 3, 3, true); }, {u"a"_s, u"b"_s, u""_s, u"d"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One sheet serves all cases, so column 2 is refilled each time and what the last case
        // left behind doesn't count.
        const QString texts[] = {u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        for (int row = 1; row <= 4; ++row)
            sheet.SetCellText(2, row, texts[row - 1]);
        sheet.SetActiveCell(2, 3);
        // F2 opens the editor on the cell's text without typing anything into it, so the cell's
        // own text is what the editor shows.
        press(Qt::Key_F2);
        ASSERT_NE(QApplication::focusWidget(), sheet.view()) << "the editor is open";

        // The spy starts after the refill, so only the rewrite, the end of the edit and the move
        // away are counted.
        QSignalSpy changes(&sheet, &GridSheet::Change);
        c.write(sheet);
        sheet.FinishEditing();
        // Moving the active cell is another way an edit ends, so it must raise no change either.
        sheet.SetActiveCell(1, 1);
        EXPECT_EQ(changes.count(), 0);
        QStringList column;
        for (int row = 1; row <= 4; ++row)
            column << sheet.GetCellText(2, row);
        EXPECT_EQ(column, c.column);
    }
}

TEST_F(GridSheetInputTest, ALockedCellOfAProtectedSheetRefusesTyping)
{
    QSignalSpy changes(&sheet, &GridSheet::Change);
    sheet.setProtect(true);
    lock(2, 2, true);
    // The program can still write into a locked cell; only the user's typing is refused.
    sheet.SetCellText(2, 2, u"kept"_s);

    sheet.SetActiveCell(2, 2);
    type(u"xyz"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(sheet.GetCellText(2, 2), u"kept"_s);
    // Focus on the view means the typed keys never opened an editor.
    EXPECT_EQ(QApplication::focusWidget(), sheet.view()) << "no editor opened";

    // The unlocked cell beside it takes the same keys.
    sheet.SetActiveCell(3, 2);
    type(u"xyz"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(sheet.GetCellText(3, 2), u"xyz"_s);

    // Without protection the lock means nothing.
    sheet.setProtect(false);
    sheet.SetActiveCell(2, 2);
    type(u"new"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(sheet.GetCellText(2, 2), u"new"_s);

    // The refused typing counts nothing, leaving only the two accepted edits, in the order they
    // were made.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0), (QVariantList{3, 2}));
    EXPECT_EQ(changes.at(1), (QVariantList{2, 2}));
}

TEST_F(GridSheetInputTest, TheProgramsOwnWritesRaiseNoEventsWhileTheUsersEditsDo)
{
    QSignalSpy changes(&sheet, &GridSheet::Change);
    QSignalSpy buttons(&sheet, &GridSheet::ButtonClicked);
    sheet.setCursorCol(1);
    sheet.setCursorRow(3);
    // The cell type applies to the cursor cell, so (1,3) becomes a check box; writing "1" then
    // ticks it.
    sheet.setCellType(grid::CellKind::CheckBox);
    sheet.SetCellText(1, 1, u"written"_s);
    sheet.SetCellText(1, 3, u"1"_s);
    sheet.CopyCells(1, 1, 3, 1, 1, 2);
    sheet.ClearRange(1, 2, 3, 2, true);
    sheet.MergeCells(2, 4, 2, 1);
    sheet.setRowCount(6);
    sheet.InsertRows(2, 1);
    sheet.DeleteRows(2, 1);
    sheet.SetCellBorders(1, 1, 3, 4, grid::Side::All, Qt::black, grid::BorderStyle::Solid);
    // Moving the active cell is also one of the program's own writes and stays silent.
    sheet.SetActiveCell(1, 1);
    EXPECT_EQ(changes.count(), 0);

    // The user ticks the box off with the space bar, then types into a text.
    sheet.SetActiveCell(1, 3);
    // Space toggles the box from "1" to "0". That raises one Change and one ButtonClicked, whose
    // last argument is the new state, false.
    press(Qt::Key_Space);
    EXPECT_EQ(sheet.GetCellText(1, 3), u"0"_s);
    sheet.SetActiveCell(3, 1);
    type(u"typed"_s);
    press(Qt::Key_Return);

    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0), (QVariantList{1, 3}));
    EXPECT_EQ(changes.at(1), (QVariantList{3, 1}));
    ASSERT_EQ(buttons.count(), 1);
    EXPECT_EQ(buttons.at(0), (QVariantList{1, 3, false}));
}

TEST_F(GridSheetInputTest, AListCellShowsAStoredValueOutsideItsListAndCanBeEmptied)
{
    sheet.setCursorCol(2);
    sheet.setCursorRow(1);
    // With block mode on, the cell type and list items apply to column 2, rows 1 to 3. Turning it
    // off afterwards makes later cell settings hit the cursor cell alone.
    sheet.setBlockEndCol(2);
    sheet.setBlockEndRow(3);
    sheet.setBlockMode(true);
    sheet.setCellType(grid::CellKind::ComboList);
    sheet.setCellListItems({u"1"_s, u"2"_s, u"3"_s, u"4"_s});
    sheet.setBlockMode(false);
    // "5" is not among the list items, which tests a stored value outside the list.
    sheet.SetCellText(2, 1, u"5"_s);
    sheet.SetCellText(2, 2, u"3"_s);
    sheet.SetCellText(2, 3, u"2"_s);
    QSignalSpy changes(&sheet, &GridSheet::Change);

    // Opened on a value it does not offer, the list shows it and keeps it.
    sheet.SetActiveCell(2, 1);
    press(Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->currentText(), u"5"_s);
    // The entries are therefore the empty one followed by "1" to "4".
    EXPECT_EQ(list->itemText(0), QString()) << "the empty entry comes first";
    press(Qt::Key_Return);
    EXPECT_EQ(sheet.GetCellText(2, 1), u"5"_s);
    // Confirming the unchanged "5" is no change.
    EXPECT_EQ(changes.count(), 0);

    // Choosing the empty entry from the opened list empties the cell.
    press(Qt::Key_F4);
    // With the popup open, focus is in the popup's view, so the combo box is found as a child of
    // the table view instead.
    list = sheet.view()->findChild<QComboBox*>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->view()->isVisible()) << "F4 opens the list";
    // Home selects index 0, the empty entry.
    QTest::keyClick(list->view(), Qt::Key_Home);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(sheet.GetCellText(2, 1), QString());

    // So do Delete and Backspace on the cell.
    sheet.SetActiveCell(2, 2);
    press(Qt::Key_Delete);
    EXPECT_EQ(sheet.GetCellText(2, 2), QString());
    sheet.SetActiveCell(2, 3);
    press(Qt::Key_Backspace);
    EXPECT_EQ(sheet.GetCellText(2, 3), QString());
    // The three emptied cells are each reported once, in order.
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(0), (QVariantList{2, 1}));
    EXPECT_EQ(changes.at(1), (QVariantList{2, 2}));
    EXPECT_EQ(changes.at(2), (QVariantList{2, 3}));

    // Not when the cell is locked, nor on a text cell.
    sheet.SetCellText(2, 3, u"4"_s);
    // Column 1 never got the list type, so (1,3) stays a plain text cell.
    sheet.SetCellText(1, 3, u"text"_s);
    lock(2, 3, true);
    press(Qt::Key_Delete);
    sheet.SetActiveCell(1, 3);
    press(Qt::Key_Delete);
    EXPECT_EQ(sheet.GetCellText(2, 3), u"4"_s);
    EXPECT_EQ(sheet.GetCellText(1, 3), u"text"_s);
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(GridSheetInputTest, KeyPressReportsEveryTypedCharacter)
{
    std::vector<int> codes;
    // The code arrives by reference, so a handler could alter it; this one only records it.
    QObject::connect(&sheet, &GridSheet::KeyPress, &sheet, [&codes](int& keyAscii) { codes.push_back(keyAscii); });
    sheet.SetActiveCell(2, 1);
    type(u"aZ{"_s);
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    // Backspace (8) and Return (13) are reported too. Backspace removes the "{", leaving "aZ".
    EXPECT_EQ(codes, (std::vector<int>{'a', 'Z', '{', 8, 13}));
    EXPECT_EQ(sheet.GetCellText(2, 1), u"aZ"_s);
}

TEST_F(GridSheetInputTest, AHeaderClickSortsNamesAsTheDatabaseOrdersThem)
{
    // Afrikaans and isiZulu names, with and without accents, in no order.
    const QStringList names{u"Zulu"_s,       u"élan"_s,   u"Ödendaal"_s, u"ngcobo"_s,
                            u"Érasmus"_s,    u"Ndlovu"_s, u"Ëksteen"_s,  u"Oosthuizen"_s};
    const QStringList read{u"Ëksteen"_s, u"élan"_s,     u"Érasmus"_s,    u"Ndlovu"_s,
                           u"ngcobo"_s,  u"Ödendaal"_s, u"Oosthuizen"_s, u"Zulu"_s};

    const QString path = tempPath(u"names.mdb"_s);
    db::Connection::create(path, QString(), db::VerifierStrength::Fast);
    db::Connection connection;
    connection.open(path, QString());
    // NOCASE stores the names case-insensitively; the query below orders them with the NAMES
    // collation, the order the sheet's header click must match.
    connection.execute(u"CREATE TABLE People (Name TEXT COLLATE NOCASE)"_s);
    for (const QString& name : names)
        connection.execute(u"INSERT INTO People (Name) VALUES (?)"_s, {name});
    QStringList ordered;
    connection.queryRows(u"SELECT Name FROM People ORDER BY Name COLLATE NAMES"_s, {},
                         [&ordered](const db::RowReader& row) { ordered << row.text(0); });
    // Accents and case are ignored: Ëksteen, élan, Érasmus sort as e-words, and Ndlovu sorts
    // before ngcobo.
    EXPECT_EQ(ordered, read);

    sheet.setListMode(2);
    sheet.setColCount(1);
    // There is one row per name, 8 here, so the header click sorts exactly the list read back from
    // the database.
    sheet.setRowCount(static_cast<int>(names.size()));
    for (int row = 1; row <= sheet.RowCount(); ++row)
        sheet.SetCellText(1, row, names[row - 1]);
    clickHeader(1);
    QStringList shown;
    for (int row = 1; row <= sheet.RowCount(); ++row)
        shown << sheet.GetCellText(1, row);
    EXPECT_EQ(shown, read);
}

TEST_F(GridSheetInputTest, AUserSortKeepsHiddenColumnsWithTheirRowsAndIsReportedOnce)
{
    sheet.setListMode(2);
    sheet.setColHidden(3, true);
    // Row 0 holds the column heading, which the sort must leave in place.
    sheet.SetCellText(1, 0, u"Educator"_s);
    // The empty name at row 4 checks where blanks end up.
    const QStringList names{u"Mokoena"_s, u"abrahams"_s, u"Botha"_s, QString()};
    const QStringList keys{u"31"_s, u"7"_s, u"12"_s, u"99"_s};
    for (int row = 1; row <= 4; ++row) {
        sheet.SetCellText(1, row, names[row - 1]);
        sheet.SetCellText(3, row, keys[row - 1]);
    }
    sheet.setCursorCol(1);
    sheet.setCursorRow(3);
    // The cursor is at (1,3), the row holding "Botha", so this colours that row's cell.
    sheet.setCellBackColour(Qt::yellow);  // the row of "Botha"
    QSignalSpy sorts(&sheet, &GridSheet::AfterUserSort);

    clickHeader(1);
    ASSERT_EQ(sorts.count(), 1);
    // AfterUserSort carries the sorted column.
    EXPECT_EQ(sorts.at(0), (QVariantList{1}));
    const std::vector<std::pair<QString, QString>> ascending{
        {u"abrahams"_s, u"7"_s}, {u"Botha"_s, u"12"_s}, {u"Mokoena"_s, u"31"_s}, {QString(), u"99"_s}};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(sheet.GetCellText(1, row), ascending[size_t(row - 1)].first) << row;
        EXPECT_EQ(sheet.GetCellText(3, row), ascending[size_t(row - 1)].second) << row;
    }
    sheet.setCursorRow(2);
    // "Botha" moved from row 3 to row 2, and its colour went with it.
    EXPECT_EQ(sheet.CellBackColour(), QColor(Qt::yellow)) << "the look moves with the row";
    EXPECT_EQ(sheet.GetCellText(1, 0), u"Educator"_s);

    clickHeader(1);
    ASSERT_EQ(sorts.count(), 2);
    EXPECT_EQ(sheet.GetCellText(1, 1), u"Mokoena"_s) << "a second click sorts the other way";
    EXPECT_EQ(sheet.GetCellText(3, 1), u"31"_s);
    // In descending order "Mokoena" comes first, yet the empty name still stays in row 4.
    EXPECT_EQ(sheet.GetCellText(3, 4), u"99"_s) << "empty names stay last";
}

TEST_F(GridSheetInputTest, LeavingARowIsReportedAndCanBeRefused)
{
    sheet.setListMode(2);
    sheet.SetCellText(1, 1, u"first"_s);
    std::vector<std::pair<int, int>> moves;
    bool refuse = false;
    QObject::connect(&sheet, &GridSheet::LeaveRow, &sheet,
            [&](int row, bool, bool, bool, int newRow, bool, bool& cancel) {
                moves.emplace_back(row, newRow);
                cancel = refuse;
            });
    sheet.SetActiveCell(1, 1);
    EXPECT_TRUE(moves.empty()) << "the program's move is not the user's";

    press(Qt::Key_Down);
    EXPECT_EQ(grid::GridSheetReader(sheet).ActiveRow(), 2);
    refuse = true;
    // A refused move is still reported, here as the pair (2, 3), but the active row stays at 2.
    press(Qt::Key_Down);
    EXPECT_EQ(grid::GridSheetReader(sheet).ActiveRow(), 2);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
}

// The program takes a list's choice back: no row shows chosen and none is
// active, without an event, and the user's next key starts from no row.
TEST_F(GridSheetInputTest, AListsChoiceTakenBackByTheProgramLeavesNoRowChosen)
{
    sheet.setListMode(2);
    int moves = 0;
    QObject::connect(&sheet, &GridSheet::LeaveRow, &sheet,
                     [&moves](int, bool, bool, bool, int, bool, bool&) { ++moves; });
    sheet.SetActiveCell(1, 2);
    // In this list mode, making a cell active selects its whole row.
    ASSERT_EQ(sheet.view()->selectionModel()->selectedRows().size(), 1);

    sheet.ClearActiveCell();
    // An ActiveRow of 0 means no row is active.
    EXPECT_EQ(grid::GridSheetReader(sheet).ActiveRow(), 0);
    EXPECT_TRUE(sheet.view()->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(moves, 0);
}

TEST_F(GridSheetInputTest, TabLeavesAMultiLineCellWithWhatWasTyped)
{
    QSignalSpy changes(&sheet, &GridSheet::Change);
    sheet.setTabMovesCell(true);
    sheet.setCursorCol(2);
    sheet.setCursorRow(2);
    // Multi-line is a cell setting, so the cursor is placed on (2,2) first.
    sheet.setCellMultiLine(true);
    sheet.setCellMaxLength(2500);

    sheet.SetActiveCell(2, 2);
    type(u"Workshop"_s);
    // Tab ends the edit and moves on to the next cell rather than typing a tab character into the
    // multi-line text.
    press(Qt::Key_Tab);
    EXPECT_EQ(sheet.GetCellText(2, 2), u"Workshop"_s) << "no tab character typed into the text";
    // The active cell moves from column 2 to column 3, in the same row.
    EXPECT_EQ(grid::GridSheetReader(sheet).ActiveCol(), 3) << "the next cell";
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0), (QVariantList{2, 2}));
}

}  // namespace
