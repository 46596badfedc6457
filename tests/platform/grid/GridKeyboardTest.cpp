#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/TestEnvironment.h"
#include "support/UserEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using grid::GridSheet;

namespace {

// A way the user opens a cell's editor.
struct Opening {
    const char* opened;
    std::function<void()> open;
};

// A window with a text box, a sheet of 3 columns and 5 rows whose column 2
// holds score lists, and a text box after it; the sheet opens its editors
// as the user reaches a cell, as the windows' sheets do. Keys go where the
// focus is, as a user's keys go.
class GridKeyboardTest : public HollinTest {
protected:
    QWidget window;
    QLineEdit* before = new QLineEdit;
    GridSheet* sheet = new GridSheet;
    QLineEdit* after = new QLineEdit;

    void SetUp() override
    {
        HollinTest::SetUp();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(sheet);
        layout->addWidget(after);
        sheet->setColCount(3);
        sheet->setRowCount(5);
        sheet->setEditModeFlag(true);
        {
            sheet->setCursorCol(2);
            sheet->setCursorRow(1);
            sheet->setBlockEndCol(2);
            sheet->setBlockEndRow(5);
            sheet->setBlockMode(true);
            sheet->setCellType(grid::CellKind::ComboList);
            sheet->setCellListItems({u"1"_s, u"2"_s, u"3"_s, u"4"_s});
            sheet->setBlockMode(false);
        }
        for (int row = 1; row <= 5; ++row)
            sheet->SetCellText(2, row, u"2"_s);
        window.resize(400, 320);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    void type(char character)
    {
        QTest::keyClick(QApplication::focusWidget(), character);
        QApplication::processEvents();
    }
    // The user reaches the cell with the keys: from the cell above it, so
    // that its editor opens as it does for the user.
    void reach(int col, int row)
    {
        sheet->SetActiveCell(col, row - 1);
        sheet->view()->setFocus();
        press(Qt::Key_Down);
        ASSERT_EQ(grid::GridSheetReader(*sheet).ActiveRow(), row);
    }
    QComboBox* openList() const
    {
        for (QComboBox* list : sheet->view()->findChildren<QComboBox*>())
            if (list->isVisible())
                return list;
        return nullptr;
    }
    QStringList scores() const
    {
        QStringList texts;
        for (int row = 1; row <= 5; ++row)
            texts << sheet->GetCellText(2, row);
        return texts;
    }
    void lock(int col, int row)
    {
        sheet->setCursorCol(col);
        sheet->setCursorRow(row);
        sheet->setCellLocked(true);
    }
    // Column 3 holds texts of several lines.
    void textsOfSeveralLines()
    {
        for (int row = 1; row <= 5; ++row) {
            sheet->setCursorCol(3);
            sheet->setCursorRow(row);
            sheet->setCellMultiLine(true);
            sheet->setCellMaxLength(2500);
        }
    }
    // The program makes the cell active and the sheet has the focus: no
    // editor is open, and the program's writes so far have been shown.
    void focusOn(int col, int row)
    {
        sheet->SetActiveCell(col, row);
        sheet->view()->setFocus();
        QApplication::processEvents();
    }
    QPoint centreOf(int col, int row) const
    {
        return sheet->view()->visualRect(sheet->view()->model()->index(row - 1, col - 1)).center();
    }
    // Through the window, as the desktop delivers a double click: its second
    // click goes to whatever the first one put under the mouse.
    void doubleClick(int col, int row)
    {
        QWidget* viewport = sheet->view()->viewport();
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, viewport->mapTo(&window, centreOf(col, row)));
        QApplication::processEvents();
    }
    void typeText(const QString& text)
    {
        for (const QChar character : text) {
            if (character == u'\n')
                press(Qt::Key_Return);
            else
                type(character.toLatin1());
        }
    }
    std::pair<int, int> active() const
    {
        return {grid::GridSheetReader(*sheet).ActiveCol(), grid::GridSheetReader(*sheet).ActiveRow()};
    }
};

TEST_F(GridKeyboardTest, TheKeysThatMovePassOverAListCellAndNeverChangeIt)
{
    const QStringList unchanged = scores();
    const struct {
        Qt::Key key;
        int col, row;  // the active cell after the key, from (2, 3)
    } cases[] = {
        {Qt::Key_Up, 2, 2},     {Qt::Key_Down, 2, 4},     {Qt::Key_Left, 1, 3},     {Qt::Key_Right, 3, 3},
        {Qt::Key_PageUp, 2, 1}, {Qt::Key_PageDown, 2, 5}, {Qt::Key_Home, 1, 3},     {Qt::Key_End, 3, 3},
    };
    for (const bool listOpen : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QTest::toString(QKeySequence(c.key)));
            SCOPED_TRACE(listOpen ? "with the list's editor open" : "with no editor open");
            reach(2, 3);
            ASSERT_EQ(openList() != nullptr, true) << "reaching a list cell opens its editor";
            if (!listOpen)
                press(Qt::Key_Escape);
            QSignalSpy changes(sheet, &GridSheet::Change);
            press(c.key);
            EXPECT_EQ(scores(), unchanged);
            EXPECT_EQ(changes.count(), 0);
            EXPECT_EQ(grid::GridSheetReader(*sheet).ActiveCol(), c.col);
            EXPECT_EQ(grid::GridSheetReader(*sheet).ActiveRow(), c.row);
        }
    }
    // Nor does the wheel over an open list: it scrolls the sheet.
    reach(2, 3);
    QComboBox* list = openList();
    ASSERT_NE(list, nullptr);
    QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    EXPECT_EQ(scores(), unchanged);
}

TEST_F(GridKeyboardTest, ATypedKeyTakesTheItemItStandsForOrIsRefusedAndKeepsTheValue)
{
    std::vector<QList<QVariant>> refused;
    int keyPresses = 0;
    const QObject listener;  // the test's handlers go before what they count into
    QObject::connect(sheet, &GridSheet::KeyNotInList, &listener,
                     [&refused](int col, int row, const QString& typed) { refused.push_back({col, row, typed}); });
    QObject::connect(sheet, &GridSheet::KeyPress, &listener, [&keyPresses](int& code) { keyPresses += code >= 32; });
    const struct {
        QStringList items;
        char typed;
        QString cell;  // what the cell then holds, from "2" or "Yes"
        bool refused;
    } cases[] = {
        {{u"1"_s, u"2"_s, u"3"_s, u"4"_s}, '3', u"3"_s, false},
        {{u"1"_s, u"2"_s, u"3"_s, u"4"_s}, '2', u"2"_s, false},
        {{u"1"_s, u"2"_s, u"3"_s, u"4"_s}, '5', u"2"_s, true},
        {{u"1"_s, u"2"_s, u"3"_s, u"4"_s}, 'a', u"2"_s, true},
        {{u"Yes"_s, u"No"_s}, 'n', u"No"_s, false},
        {{u"Yes"_s, u"No"_s}, 'Y', u"Yes"_s, false},
        {{u"Yes"_s, u"No"_s}, 'x', u"Yes"_s, true},
    };
    for (const bool listOpen : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.items.join(u'/').toStdString() + " typed " + c.typed);
            SCOPED_TRACE(listOpen ? "with the list's editor open" : "with no editor open");
            sheet->setCursorCol(2);
            sheet->setCursorRow(3);
            sheet->setCellListItems(c.items);
            const QString held = c.items.size() == 2 ? u"Yes"_s : u"2"_s;
            sheet->SetCellText(2, 3, held);
            reach(2, 3);
            if (!listOpen)
                press(Qt::Key_Escape);
            refused.clear();
            QSignalSpy changes(sheet, &GridSheet::Change);
            type(c.typed);
            EXPECT_EQ(sheet->GetCellText(2, 3), c.cell);
            EXPECT_EQ(changes.count(), c.cell == held ? 0 : 1);
            if (c.refused)
                EXPECT_EQ(refused, (std::vector<QList<QVariant>>{{2, 3, QString(QLatin1Char(c.typed))}}));
            else
                EXPECT_TRUE(refused.empty());
            if (QComboBox* list = openList()) {
                EXPECT_EQ(list->currentText(), c.cell) << "the open list shows the cell's value";
            }
            // The key after it moves on and changes nothing.
            press(Qt::Key_Down);
            EXPECT_EQ(sheet->GetCellText(2, 3), c.cell);
            EXPECT_EQ(grid::GridSheetReader(*sheet).ActiveRow(), 4);
        }
    }
    EXPECT_EQ(keyPresses, 0) << "a character typed into a list cell is no key press: its change comes as Change";
}

TEST_F(GridKeyboardTest, F4AltDownAndSpaceOpenTheListWhereOnlyAPickChanges)
{
    for (const bool listOpen : {true, false}) {
        for (const QKeyCombination keys :
             {QKeyCombination(Qt::Key_F4), Qt::AltModifier | Qt::Key_Down, QKeyCombination(Qt::Key_Space)}) {
            SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
            SCOPED_TRACE(listOpen ? "with the list's editor open" : "with no editor open");
            sheet->SetCellText(2, 3, u"2"_s);
            reach(2, 3);
            if (!listOpen)
                press(Qt::Key_Escape);
            QSignalSpy changes(sheet, &GridSheet::Change);
            press(keys.key(), keys.keyboardModifiers());
            QComboBox* list = openList();
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(list->view()->isVisible()) << "the drop-down is open";
            EXPECT_EQ(sheet->GetCellText(2, 3), u"2"_s);
            // In the open list the keys move its choice; Enter picks it.
            QTest::keyClick(list->view(), Qt::Key_Down);
            QTest::keyClick(list->view(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(sheet->GetCellText(2, 3), u"3"_s);
            EXPECT_EQ(changes.count(), 1);
        }
    }
    // Esc closes the list with nothing picked.
    sheet->SetCellText(2, 3, u"2"_s);
    reach(2, 3);
    press(Qt::Key_F4);
    QComboBox* list = openList();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(sheet->GetCellText(2, 3), u"2"_s);
}

TEST_F(GridKeyboardTest, CtrlTabLeavesASheetWhoseTabWalksTheCellsTakingTheTypedText)
{
    QSignalSpy changes(sheet, &GridSheet::Change);
    sheet->SetActiveCell(3, 1);
    sheet->view()->setFocus();
    press(Qt::Key_Tab);
    EXPECT_TRUE(sheet->isAncestorOf(QApplication::focusWidget())) << "Tab walks the cells";
    EXPECT_EQ(grid::GridSheetReader(*sheet).ActiveCol(), 1);
    EXPECT_EQ(grid::GridSheetReader(*sheet).ActiveRow(), 2);

    type('x');
    ASSERT_NE(QApplication::focusWidget(), sheet->view()) << "the editor is open";
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_EQ(sheet->GetCellText(1, 2), u"x"_s);
    EXPECT_EQ(changes.count(), 1);

    reach(2, 3);
    ASSERT_NE(openList(), nullptr);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(GridKeyboardTest, ALockedCellReachedByTheKeysOpensNoEditor)
{
    sheet->setProtect(true);
    const struct {
        const char* kind;
        grid::CellKind type;
        bool multiLine;
    } cases[] = {
        {"text", grid::CellKind::EditText, false},
        {"text on several lines", grid::CellKind::EditText, true},
        {"number", grid::CellKind::Number, false},
        {"list", grid::CellKind::ComboList, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        sheet->setCursorCol(3);
        sheet->setCursorRow(3);
        sheet->setCellType(c.type);
        sheet->setCellMultiLine(c.multiLine);
        sheet->setCellListItems({u"1"_s, u"2"_s});
        sheet->SetCellText(3, 3, u"1"_s);
        sheet->setCellLocked(false);
        reach(3, 3);
        EXPECT_NE(QApplication::focusWidget(), sheet->view()) << "the unlocked cell opens its editor";

        lock(3, 3);
        reach(3, 3);
        EXPECT_EQ(QApplication::focusWidget(), sheet->view());
        EXPECT_EQ(sheet->view()->indexWidget(sheet->view()->currentIndex()), nullptr);
        type('2');
        EXPECT_EQ(sheet->GetCellText(3, 3), u"1"_s);
    }
}

// The active cell is framed from the moment the sheet has the focus, before
// any key: the user sees where typing will go.
TEST_F(GridKeyboardTest, TheActiveCellIsMarkedWhileTheSheetHasTheFocus)
{
    QTableView* view = sheet->view();
    auto inner = [view](int col, int row) {
        const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
        return view->viewport()->grab().toImage().pixelColor(cell.left() + 1, cell.center().y());
    };
    sheet->SetActiveCell(3, 4);
    before->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(inner(3, 4), QColor(Qt::white)) << "without the focus the cell is plain";

    view->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(view->indexWidget(view->currentIndex()), nullptr) << "the program's move opens no editor";
    EXPECT_EQ(inner(3, 4), QColor(Qt::black));
    EXPECT_EQ(inner(3, 3), QColor(Qt::white));

    // A list frames the whole active row, though only its first cell on its left.
    sheet->setListMode(2);
    sheet->SetActiveCell(2, 2);
    QApplication::processEvents();
    EXPECT_EQ(inner(1, 2), QColor(Qt::black));
    EXPECT_NE(inner(2, 2), QColor(Qt::black));
    EXPECT_NE(inner(1, 3), QColor(Qt::black));
}

TEST_F(GridKeyboardTest, AListChoosesTheRowTheKeysChoose)
{
    sheet->setListMode(2);
    std::vector<std::pair<int, int>> moves;
    const QObject listener;  // the test's handlers go before what they count into
    QObject::connect(sheet, &GridSheet::LeaveRow, &listener,
                     [&moves](int row, bool, bool, bool, int newRow, bool, bool&) { moves.emplace_back(row, newRow); });
    QSignalSpy clicks(sheet, &GridSheet::Click);
    auto chosenRows = [this] {
        std::vector<int> rows;
        for (const QModelIndex& index : sheet->view()->selectionModel()->selectedRows())
            rows.push_back(index.row() + 1);
        return rows;
    };

    // Taking the focus places the cursor on the first row and chooses nothing.
    sheet->view()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(grid::GridSheetReader(*sheet).ActiveRow(), 1);
    EXPECT_TRUE(chosenRows().empty());
    EXPECT_TRUE(moves.empty());

    // Space chooses it as a click does.
    press(Qt::Key_Space);
    EXPECT_EQ(chosenRows(), std::vector<int>{1});
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(1), 1);

    press(Qt::Key_End);
    press(Qt::Key_Up);
    press(Qt::Key_Home);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 5}, {5, 4}, {4, 1}}));
    EXPECT_EQ(chosenRows(), std::vector<int>{1});

    // Ctrl with Space or a click leaves the row chosen.
    press(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(chosenRows(), std::vector<int>{1});
    QTableView* view = sheet->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(view->model()->index(0, 0)).center());
    EXPECT_EQ(chosenRows(), std::vector<int>{1});

    // After a reload the first key onto the rows is a row change too.
    sheet->setRowCount(0);
    sheet->setRowCount(5);
    moves.clear();
    ASSERT_FALSE(view->currentIndex().isValid());
    press(Qt::Key_Down);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{0, grid::GridSheetReader(*sheet).ActiveRow()}}));
    EXPECT_EQ(chosenRows(), std::vector<int>{grid::GridSheetReader(*sheet).ActiveRow()});
}

// Save turns yellow at the first keystroke of an edit, and only while the
// open editor holds a text other than the cell's.
TEST_F(GridKeyboardTest, EditPendingFollowsTheOpenEditorsText)
{
    std::vector<bool> pending;
    const QObject listener;  // the test's handlers go before what they count into
    QObject::connect(sheet, &GridSheet::EditPending, &listener, [&pending](int col, int row, bool isPending) {
        if (col == 3 && row == 2)
            pending.push_back(isPending);
        else
            EXPECT_FALSE(isPending) << "(" << col << ", " << row << ") was not typed into";
    });
    QSignalSpy changes(sheet, &GridSheet::Change);
    sheet->SetCellText(3, 2, u"ab"_s);
    auto last = [&pending] { return !pending.empty() && pending.back(); };

    reach(3, 2);
    EXPECT_FALSE(last()) << "an editor opened on the cell's text holds no edit";
    press(Qt::Key_End);
    type('c');
    EXPECT_TRUE(last()) << "the first keystroke";
    press(Qt::Key_Backspace);
    EXPECT_FALSE(last()) << "typed back to the cell's text";
    type('d');
    EXPECT_TRUE(last());
    press(Qt::Key_Escape);
    EXPECT_FALSE(last()) << "Esc drops the typing";
    EXPECT_EQ(sheet->GetCellText(3, 2), u"ab"_s);
    EXPECT_EQ(changes.count(), 0);

    // The program's text under the editor is no edit of the user's.
    press(Qt::Key_F2);
    type('e');
    ASSERT_TRUE(last());
    sheet->SetCellText(3, 2, u"new"_s);
    QApplication::processEvents();
    EXPECT_FALSE(last());

    // Taken with Enter: the cell holds the text, with its change.
    type('f');
    ASSERT_TRUE(last());
    press(Qt::Key_Return);
    EXPECT_EQ(sheet->GetCellText(3, 2), u"newf"_s);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(last());
}

// A text being typed, in an editor opened by typing, by reaching the cell
// or by a click, is taken and left by Up, Down and Tab, as in any
// spreadsheet; Enter in it starts a new line.
TEST_F(GridKeyboardTest, ATextBeingTypedIsTakenAndLeftByUpDownAndTab)
{
    textsOfSeveralLines();
    const Opening openings[] = {
        {"by typing", [this] { focusOn(3, 3); }},
        {"by reaching the cell", [this] { reach(3, 3); }},
        {"by a click", [this] { UserClicksCell(*sheet, 3, 3); }},
    };
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::pair<int, int> to;
    } moves[] = {
        {Qt::Key_Up, Qt::NoModifier, {3, 2}},
        {Qt::Key_Down, Qt::NoModifier, {3, 4}},
        {Qt::Key_Tab, Qt::NoModifier, {1, 4}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {2, 3}},
    };
    for (const auto& opening : openings) {
        for (const auto& move : moves) {
            SCOPED_TRACE(opening.opened);
            SCOPED_TRACE(QKeySequence(move.key | move.modifiers).toString().toStdString());
            sheet->SetCellText(3, 3, QString());
            opening.open();
            QSignalSpy changes(sheet, &GridSheet::Change);
            typeText(u"one\ntwo"_s);
            ASSERT_EQ(active(), std::pair(3, 3)) << "Enter starts a new line in the text";
            press(move.key, move.modifiers);
            EXPECT_EQ(sheet->GetCellText(3, 3), u"one\ntwo"_s);
            EXPECT_EQ(changes.count(), 1);
            EXPECT_EQ(active(), move.to);
        }
    }
}

// F2 or a double click opens a text to work on it: Up and Down move between
// its lines. F2 turns a text being typed into one worked on.
TEST_F(GridKeyboardTest, AnEditorOpenedWithF2OrADoubleClickMovesBetweenItsLines)
{
    textsOfSeveralLines();
    const Opening openings[] = {
        {"with F2",
         [this] {
             focusOn(3, 3);
             press(Qt::Key_F2);
         }},
        {"with a double click on the active cell",
         [this] {
             focusOn(3, 3);
             doubleClick(3, 3);
         }},
        {"with a double click on another cell, whose first click opens it",
         [this] {
             focusOn(1, 1);
             doubleClick(3, 3);
         }},
        {"by typing, then F2",
         [this] {
             sheet->SetCellText(3, 3, QString());
             focusOn(3, 3);
             typeText(u"one\ntwo"_s);
             press(Qt::Key_F2);
         }},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.opened);
        sheet->SetCellText(3, 3, u"one\ntwo"_s);
        opening.open();
        QApplication::processEvents();
        ASSERT_NE(qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()), nullptr) << "the text's editor is open";
        press(Qt::Key_End, Qt::ControlModifier);
        press(Qt::Key_Up);
        type('X');
        press(Qt::Key_Down);
        type('Y');
        EXPECT_EQ(active(), std::pair(3, 3));
        press(Qt::Key_Tab);
        EXPECT_EQ(sheet->GetCellText(3, 3), u"oneX\ntwoY"_s);
        EXPECT_EQ(active(), std::pair(1, 4));
    }
}

// In a protected sheet Tab and Shift+Tab pass over labels, locked cells and
// hidden rows to the next cell the user may change; joined cells are one
// stop. A sheet that lets anything be changed, or nothing, is walked cell by
// cell.
TEST_F(GridKeyboardTest, TabGoesToTheNextCellTheUserMayChange)
{
    textsOfSeveralLines();
    sheet->setProtect(true);
    for (int row = 1; row <= 5; ++row) {
        lock(1, row);
        if (row == 1 || row == 3)
            lock(3, row);
    }
    lock(2, 2);
    sheet->setRowHidden(3, true);
    sheet->MergeCells(2, 5, 2, 1);
    sheet->SetActiveCell(2, 1);
    sheet->view()->setFocus();
    const std::vector<std::pair<int, int>> forward{{3, 2}, {2, 4}, {3, 4}, {2, 5}, {2, 1}};
    for (const auto& stop : forward) {
        press(Qt::Key_Tab);
        EXPECT_EQ(active(), stop);
    }
    for (const auto& stop : std::vector<std::pair<int, int>>{{2, 5}, {3, 4}, {2, 4}, {3, 2}, {2, 1}}) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(active(), stop);
    }

    // From a text being typed, with the text taken.
    sheet->SetActiveCell(3, 2);
    type('x');
    press(Qt::Key_Tab);
    EXPECT_EQ(sheet->GetCellText(3, 2), u"x"_s);
    EXPECT_EQ(active(), std::pair(2, 4));

    sheet->setProtect(false);
    sheet->SetActiveCell(2, 1);
    press(Qt::Key_Tab);
    EXPECT_EQ(active(), std::pair(3, 1)) << "an open sheet walks every cell";

    sheet->setProtect(true);
    for (int row = 1; row <= 5; ++row) {
        lock(2, row);
        lock(3, row);
    }
    sheet->SetActiveCell(2, 1);
    press(Qt::Key_Tab);
    EXPECT_EQ(active(), std::pair(3, 1)) << "a sheet without a cell to change walks every cell";
}

}  // namespace
