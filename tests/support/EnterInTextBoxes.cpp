/*
 * Checks that Enter in a text box presses no button, whichever button had the focus before. Each
 * visible, enabled button gets the focus in turn. Then each text box gets Return and keypad Enter
 * while every button's clicked signal is spied on. Every click found adds a line, and all lines
 * fail the check together at the end.
 */
#include "support/EnterInTextBoxes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

template <typename T>
std::vector<T*> visibleChildren(QWidget& window)
{
    std::vector<T*> found;
    for (T* child : window.findChildren<T*>()) {
        if (child->isVisible() && child->isEnabled())
            found.push_back(child);
    }
    return found;
}

}  // namespace

void ExpectEnterInTextBoxesPressesNoButton(QWidget& window)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::vector<QLineEdit*> boxes = visibleChildren<QLineEdit>(window);
    const std::vector<QPushButton*> buttons = visibleChildren<QPushButton>(window);
    ASSERT_FALSE(boxes.empty()) << "the window shows no text box";
    QStringList pressed;
    for (QPushButton* focused : buttons) {
        focused->setFocus(Qt::TabFocusReason);
        for (QLineEdit* box : boxes) {
            // Fresh spies for each box, so a click is counted against the box whose keys caused
            // it.
            std::vector<std::unique_ptr<QSignalSpy>> clicks;
            for (QPushButton* button : buttons)
                clicks.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
            box->setFocus(Qt::MouseFocusReason);
            {
                // Blocking the box's signals holds off its returnPressed action, so the spies see
                // only what the keys do to the buttons.
                const QSignalBlocker ownActionHeldOff(box);
                QTest::keyClick(box, Qt::Key_Return);
                QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
            }
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                if (clicks[i]->count() > 0)
                    pressed << box->objectName() + QStringLiteral(" pressed ") + buttons[i]->objectName() +
                                   QStringLiteral(" after ") + focused->objectName() + QStringLiteral(" had the focus");
            }
        }
    }
    EXPECT_TRUE(pressed.isEmpty()) << "Enter in " << pressed.join(QStringLiteral("; ")).toStdString();
}
