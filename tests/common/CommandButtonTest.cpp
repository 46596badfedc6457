#include "common/ButtonMark.h"
#include "common/WindowControls.h"
#include "support/TestEnvironment.h"

#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using CommandButtonTest = HollinTest;

// A command button asks for the size a plain push button of the same look
// asks for, however many buttons of that look came before it and whatever
// changed on it since.
TEST_F(CommandButtonTest, SizeFollowsTheLookAsAPlainButtonsDoes)
{
    struct Case {
        const char* name;
        QString caption;
        std::function<void(QPushButton&)> look;
    };
    QFont bold;
    bold.setBold(true);
    QFont large;
    large.setPointSize(18);
    QPixmap square(12, 12);
    square.fill(Qt::red);
    const Case cases[] = {
        {"caption", u"Save"_s, [](QPushButton&) {}},
        {"wider caption", u"Export (Excel)"_s, [](QPushButton&) {}},
        {"mnemonic", u"&Done"_s, [](QPushButton&) {}},
        {"empty", QString(), [](QPushButton&) {}},
        {"bold font", u"Save"_s, [&](QPushButton& b) { b.setFont(bold); }},
        {"large font", u"Save"_s, [&](QPushButton& b) { b.setFont(large); }},
        {"default", u"Save"_s, [](QPushButton& b) { b.setDefault(true); }},
        {"flat", u"Save"_s, [](QPushButton& b) { b.setFlat(true); }},
        {"icon", u"Save"_s, [&](QPushButton& b) { b.setIcon(QIcon(square)); }},
        {"marked yellow", u"Save"_s, [](QPushButton& b) { SetButtonMarked(&b, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton plain(c.caption);
        plain.setAutoDefault(false);
        c.look(plain);
        for (int again = 0; again < 2; ++again) {
            const std::unique_ptr<QPushButton> command(CommandButton(u"cmd"_s, c.caption));
            c.look(*command);
            EXPECT_EQ(command->sizeHint(), plain.sizeHint());
        }
        // A button whose caption or font changes after its size was asked.
        const std::unique_ptr<QPushButton> changed(CommandButton(u"cmd"_s, u"X"_s));
        (void)changed->sizeHint();
        changed->setText(c.caption);
        c.look(*changed);
        EXPECT_EQ(changed->sizeHint(), plain.sizeHint());
    }
}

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
