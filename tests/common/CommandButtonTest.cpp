#include "common/WindowControls.h"
#include "support/CutCaptions.h"
#include "support/EnterInTextBoxes.h"
#include "support/TestEnvironment.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest-spi.h>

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

// A column of buttons in a window made as small as it goes: each button
// is as large as designed, or larger where its caption needs the room, also
// once its caption grows.
TEST_F(CommandButtonTest, AsLargeAsDesignedOrAsItsCaptionNeeds)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    QPushButton* done = CommandButton(u"cmdDone"_s, u"Done"_s, 1245, 375);
    QPushButton* exportExcel = CommandButton(u"cmdExport"_s, u"Export (Excel)"_s, 1245, 375);
    QPushButton* undesigned = CommandButton(u"cmdLong"_s, u"Telvo Identified Developments Needs"_s);
    for (QPushButton* button : {done, exportExcel, undesigned})
        column->addWidget(button, 0, Qt::AlignLeft);
    window.resize(1, 1);
    window.show();
    EXPECT_EQ(CutCaptions(window), std::vector<QString>{});
    EXPECT_GE(done->width(), 1245 / 15);
    EXPECT_GE(done->height(), 375 / 15);
    EXPECT_GT(exportExcel->width(), 1245 / 15) << "the caption needs more than the design in this font";
    EXPECT_EQ(done->minimumSizeHint(), done->sizeHint());

    done->setText(u"Save && Notify the Appraisers"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(CutCaptions(window), std::vector<QString>{});
}

// A dialog with a text box, its own action and a command button beside it.
struct DialogWithABox {
    QDialog dialog;
    QLineEdit* box = new QLineEdit;
    QPushButton* action = CommandButton(u"cmdSearch"_s, u"Search"_s);
    QPushButton* other = nullptr;

    explicit DialogWithABox(QPushButton* otherButton) : other(otherButton)
    {
        box->setObjectName(u"txtSearch"_s);
        other->setObjectName(u"cmdOther"_s);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(box);
        layout->addWidget(action);
        layout->addWidget(other);
        EnterPresses(box, action);
        dialog.show();
    }
};

TEST_F(CommandButtonTest, EnterInATextBoxDoesItsOwnActionAndPressesNoOtherButton)
{
    DialogWithABox window(CommandButton(u"cmdOther"_s, u"Open"_s));
    QSignalSpy searches(window.action, &QPushButton::clicked);
    QSignalSpy others(window.other, &QPushButton::clicked);
    ExpectEnterInTextBoxesPressesNoButton(window.dialog);

    window.other->setFocus(Qt::TabFocusReason);
    window.box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(window.box, Qt::Key_Return);
    EXPECT_EQ(searches.size(), 1);
    window.action->setEnabled(false);
    QTest::keyClick(window.box, Qt::Key_Return);
    EXPECT_EQ(searches.size(), 1);
    EXPECT_EQ(others.size(), 0);
}

TEST_F(CommandButtonTest, AButtonADialogKeepsAsItsDefaultIsCaught)
{
    // A plain button of a dialog becomes its default once it has had the
    // focus, and Enter in the text box then presses it.
    DialogWithABox window(new QPushButton(u"Open"_s));
    EXPECT_NONFATAL_FAILURE(ExpectEnterInTextBoxesPressesNoButton(window.dialog), "txtSearch pressed cmdOther after cmdOther had the focus");
}

}  // namespace
