#include "appraisal/register/EducatorWindows.h"
#include "appraisal/scoring/ScoringTestSchool.h"
#include "common/ButtonMark.h"
#include "common/SessionState.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;

namespace {

// Every window with list cells, worked with the keys alone: the keys that
// move pass over the lists, a typed item is taken, a typed key that is no
// item keeps the value and says why where the window has a rule for it.
class ListCellKeysTest : public ScoringTestSchool {
protected:
    void SetUp() override
    {
        ScoringTestSchool::SetUp();
        registerEducatorWindows();
        gCurrentYear = QString::number(Year);
    }
    void TearDown() override
    {
        m_window.reset();
        ScoringTestSchool::TearDown();
    }

    struct Opened {
        grid::GridSheet* sheet = nullptr;
        QPushButton* save = nullptr;  // null where Save marks no edits
    };
    Opened open(EducatorWindow which, qint64 edId, bool marksEdits)
    {
        m_window = makeEducatorWindow(which, edId);
        m_window->show();
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        return {m_window->findChild<grid::GridSheet*>(),
                marksEdits ? m_window->findChild<QPushButton*>(u"cmdSave"_s) : nullptr};
    }

    // An appraisal of the first standard with every mid-year score a 4 and
    // no annual score.
    Opened openAppraisal(EducatorWindow which, const QString& table)
    {
        signIn(fx::user::Profile3);
        for (int item = 1; item <= 7; ++item)
            storeScore(table, fx::SpecialEducator, 1, item, qlonglong(4), db::Null());
        return open(which, fx::SpecialEducator, true);
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    // The cell as the user finds it after a click: its list's editor open.
    static void reach(grid::GridSheet& sheet, int col, int row)
    {
        sheet.SetActiveCell(col, row);
        sheet.view()->setFocus();
        press(Qt::Key_F2);
        ASSERT_NE(qobject_cast<QComboBox*>(QApplication::focusWidget()), nullptr) << "the cell's list is open";
    }
    // The texts of every list cell of the sheet, row by row.
    static QStringList listTexts(grid::GridSheet& sheet)
    {
        QStringList texts;
        for (int row = 1; row <= sheet.RowCount(); ++row) {
            for (int col = 1; col <= sheet.ColCount(); ++col) {
                sheet.setCursorCol(col);
                sheet.setCursorRow(row);
                if (grid::GridSheetReader(sheet).CellType() == grid::CellKind::ComboList)
                    texts << u"%1,%2=%3"_s.arg(col).arg(row).arg(sheet.GetCellText(col, row));
            }
        }
        return texts;
    }

private:
    std::unique_ptr<QDialog> m_window;
};

const QString NotAScore = u"A score must be 1, 2, 3 or 4."_s;

}  // namespace

TEST_F(ListCellKeysTest, TheKeysMoveOverEveryListAndOnlyATypedItemChangesOne)
{
    struct Case {
        const char* window;
        std::function<Opened()> open;
        int col, row;         // a list cell with list cells around it
        QString held;         // what it holds
        char item;            // a key that stands for another item
        QString itemText;     // that item
        char noItem;          // a key that stands for none
        QString noItemMessage;
    };
    const Case cases[] = {
        {"descriptor choice",
         [this] {
             signIn(fx::user::Deputy);
             return open(EducatorWindow::Descriptors, fx::DeputyA, true);
         },
         6, 10, u"Yes"_s, 'n', u"No"_s, 'x', QString()},
        {"self appraisal", [this] { return openAppraisal(EducatorWindow::SelfAppraisal, u"Telvo_Educator_SelfAppraisal"_s); },
         5, 10, u"4"_s, '3', u"3"_s, '5', NotAScore},
        {"development appraisal",
         [this] { return openAppraisal(EducatorWindow::DevelopmentAppraisal, u"Telvo_Educator_Appraisal"_s); },
         5, 10, u"4"_s, '2', u"2"_s, 'a', NotAScore},
        {"score sheet of post level 4",
         [this] {
             signIn(fx::user::Profile3);
             for (int standard = 1; standard <= 7; ++standard)
                 storeFinalScore(fx::Principal, standard, 20);
             return open(EducatorWindow::ScoreSheets, fx::Principal, false);
         },
         3, 13, u"Yes"_s, 'n', u"No"_s, '4', QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const Opened window = c.open();
        ASSERT_NE(window.sheet, nullptr);
        grid::GridSheet& sheet = *window.sheet;
        ASSERT_EQ(sheet.GetCellText(c.col, c.row), c.held);
        const QStringList before = listTexts(sheet);
        auto yellow = [&window] { return window.save != nullptr && IsButtonMarked(window.save); };

        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                  Qt::Key_End, Qt::Key_Left, Qt::Key_Right}) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString());
            reach(sheet, c.col, c.row);
            press(key);
            press(key);  // and on over the next cell
            EXPECT_EQ(listTexts(sheet), before);
            EXPECT_TRUE(dialogs().prompts().empty());
            EXPECT_FALSE(yellow());
        }

        reach(sheet, c.col, c.row);
        if (!c.noItemMessage.isEmpty())
            dialogs().queueAnswer(dialogs::Answer::Ok);
        QTest::keyClick(QApplication::focusWidget(), c.noItem);
        EXPECT_EQ(listTexts(sheet), before);
        EXPECT_EQ(dialogs().prompts(),
                  c.noItemMessage.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.noItemMessage});
        EXPECT_FALSE(yellow());
        dialogs().clear();

        QTest::keyClick(QApplication::focusWidget(), c.item);
        EXPECT_EQ(sheet.GetCellText(c.col, c.row), c.itemText);
        EXPECT_EQ(yellow(), window.save != nullptr);
        EXPECT_TRUE(dialogs().prompts().empty());
    }
}
