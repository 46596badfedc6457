#include "common/WindowControls.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using CommandButtonTest = HollinTest;

TEST_F(CommandButtonTest, EnterPressesTheFocusedButtonUnlessDisabledOrModified)
{
    const std::unique_ptr<QPushButton> button(CommandButton(u"cmdSave"_s, u"Save"_s));
    QSignalSpy clicks(button.get(), &QPushButton::clicked);
    QTest::keyClick(button.get(), Qt::Key_Return);
    QTest::keyClick(button.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.size(), 2);
    QTest::keyClick(button.get(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicks.size(), 2);
    button->setEnabled(false);
    QTest::keyClick(button.get(), Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_FALSE(button->isDefault());
}

}  // namespace
