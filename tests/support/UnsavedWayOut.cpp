/*
 * Checks a window's unsaved-data guard by leaving it three ways: the Done button, a close request
 * to its native window, and Esc. For each way ExpectEveryWayOutAsksWhileUnsaved opens a fresh
 * clean window and expects it to close with no box. It then opens another, edits it, answers No
 * and expects the window, the edit and the yellow Save to remain, and finally answers Yes and
 * expects the window to close. AskedUnsavedQuestion checks the last recorded box.
 */
#include "support/UnsavedWayOut.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The ways a user leaves a window that would drop what it shows.
enum class WayOut { Done, CloseBox, Esc };

QString NameOf(WayOut way)
{
    switch (way) {
    case WayOut::Done: return QStringLiteral("Done");
    case WayOut::CloseBox: return QStringLiteral("the close box");
    case WayOut::Esc: return QStringLiteral("Esc");
    }
    // Reached only for a value outside the enum.
    return QString();
}

void Leave(QDialog& window, QPushButton& done, WayOut way)
{
    switch (way) {
    case WayOut::Done:
        done.click();
        return;
    case WayOut::CloseBox:
        // The close box reaches the window as the desktop's close request.
        window.windowHandle()->close();
        return;
    case WayOut::Esc: {
        // The key goes where the user's keys go: the focused control.
        QWidget* focused = QApplication::focusWidget();
        // Falls back to the dialog itself when the focus lies in another window or nowhere.
        QTest::keyClick(focused != nullptr && focused->window() == &window ? focused : &window, Qt::Key_Escape);
        return;
    }
    }
}

}  // namespace

bool AskedUnsavedQuestion(const ScriptedDialogs& dialogs)
{
    if (dialogs.boxes().empty())
        return false;
    const dialogs::MessageBoxRequest& box = dialogs.boxes().back();
    // The style's low four bits must equal YesNo, and bits eight to eleven must equal
    // SecondButtonDefault; 260 (256 + 4) passes.
    constexpr int YesNo = 4, SecondButtonDefault = 256;
    return box.prompt == QStringLiteral("You have NOT saved your data. Are you sure you want to continue without saving?") &&
           box.title == QStringLiteral("Data has NOT been Saved") && (box.style & 0xF) == YesNo &&
           (box.style & 0xF00) == SecondButtonDefault && box.picture == dialogs::Picture::Stop;
}

void ExpectEveryWayOutAsksWhileUnsaved(ScriptedDialogs& dialogs, const std::function<UnsavedWindowProbe()>& open)
{
    for (const WayOut way : {WayOut::Done, WayOut::CloseBox, WayOut::Esc}) {
        SCOPED_TRACE(NameOf(way).toStdString());
        UnsavedWindowProbe clean = open();
        ASSERT_TRUE(clean.window->isVisible());
        // So that only boxes raised by leaving are counted.
        dialogs.clear();
        Leave(*clean.window, *clean.done, way);
        EXPECT_FALSE(clean.window->isVisible()) << "nothing to save closes at once";
        EXPECT_TRUE(dialogs.boxes().empty());

        UnsavedWindowProbe probe = open();
        ASSERT_TRUE(probe.window->isVisible());
        probe.edit();
        ASSERT_TRUE(probe.kept());
        ASSERT_TRUE(probe.yellow());
        dialogs.clear();
        // Queued before leaving; TearDown fails the test if an answer goes unused.
        dialogs.queueAnswer(dialogs::Answer::No);
        Leave(*probe.window, *probe.done, way);
        EXPECT_TRUE(AskedUnsavedQuestion(dialogs));
        EXPECT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_TRUE(probe.window->isVisible());
        EXPECT_TRUE(probe.kept());
        EXPECT_TRUE(probe.yellow());

        dialogs.clear();
        dialogs.queueAnswer(dialogs::Answer::Yes);
        Leave(*probe.window, *probe.done, way);
        EXPECT_TRUE(AskedUnsavedQuestion(dialogs));
        EXPECT_FALSE(probe.window->isVisible());
        dialogs.clear();
    }
}
