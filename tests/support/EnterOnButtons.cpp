/*
 * Checks that Return and keypad Enter each press the focused button exactly once, on every
 * visible, enabled push button of the window, and fails once with the list of buttons that missed.
 */
#include "support/EnterOnButtons.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

void ExpectEnterPressesEveryFocusedButton(QWidget& window)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList unpressed;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        // With all of its clicked receivers gone, a press runs none of the window's own actions,
        // and the spy still counts the signal. The connections are not restored.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
                                             std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
            const QSignalSpy clicks(button, &QAbstractButton::clicked);
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, key, modifiers);
            // Anything other than one click fails, so two clicks from one key count as a miss too.
            if (clicks.count() != 1)
                unpressed << button->objectName() + (key == Qt::Key_Enter ? QStringLiteral(" (keypad)") : QString());
        }
    }
    EXPECT_TRUE(unpressed.isEmpty()) << "Enter did not press " << unpressed.join(QStringLiteral(", ")).toStdString();
}
