#include "common/WindowControls.h"
#include "support/CutCaptions.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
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

}  // namespace
