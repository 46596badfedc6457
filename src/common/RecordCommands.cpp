/*
 * Builds the command frame of a record window. It is a group box with a fixed width whose vertical
 * layout pushes its buttons down with a leading stretch. Below the stretch it stacks Save
 * (editable form only), Export, Print and Done. RecordCommandButton makes every button at one
 * standard size given in twips.
 */
#include "common/RecordCommands.h"

#include "common/WindowControls.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int ButtonWidth = 1245;
constexpr int ButtonHeight = 375;

}  // namespace

QPushButton* RecordCommandButton(const QString& name, const QString& caption)
{
    return CommandButton(name, caption, ButtonWidth, ButtonHeight);
}

RecordCommands MakeRecordCommands(QWidget* parent, int frameWidth, RecordForm form)
{
    RecordCommands commands;
    commands.frame = Named(new QGroupBox(parent), u"frameControls"_s);
    // As wide as designed, or as its widest button and margins need.
    commands.frame->setMinimumWidth(grid::pixelsFromTwips(frameWidth));
    // A fixed horizontal policy keeps the frame from widening with the window; the vertical policy
    // stays as it was.
    commands.frame->setSizePolicy(QSizePolicy::Fixed, commands.frame->sizePolicy().verticalPolicy());
    // In the read-only form save stays nullptr, and the check below then skips both the button and
    // its spacing.
    if (form == RecordForm::Editable)
        commands.save = RecordCommandButton(u"cmdSave"_s, u"Save"_s);
    commands.exportExcel = RecordCommandButton(u"cmdExport"_s, u"Export (Excel)"_s);
    commands.print = RecordCommandButton(u"cmdPrint"_s, u"Print"_s);
    commands.done = RecordCommandButton(u"cmdDone"_s, u"Done"_s);
    auto* buttons = new QVBoxLayout(commands.frame);
    buttons->setContentsMargins(TwipsMargins(120, 120, 120, 120));
    buttons->setSpacing(0);
    // The stretch comes before the buttons and takes all spare height, so the buttons sit at the
    // foot of the frame.
    buttons->addStretch();
    if (commands.save != nullptr) {
        buttons->addWidget(commands.save);
        // 250 twips after Save, against 125 between the other buttons, is what sets Save apart.
        buttons->addSpacing(grid::pixelsFromTwips(250));
    }
    buttons->addWidget(commands.exportExcel);
    buttons->addSpacing(grid::pixelsFromTwips(125));
    buttons->addWidget(commands.print);
    buttons->addSpacing(grid::pixelsFromTwips(125));
    buttons->addWidget(commands.done);
    return commands;
}
