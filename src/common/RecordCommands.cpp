#include "common/RecordCommands.h"

#include "common/WindowControls.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int px(int twips) { return TwipsToPixels(twips); }

constexpr int ButtonWidth = 1245;
constexpr int ButtonHeight = 375;

}  // namespace

QPushButton* RecordCommandButton(const QString& name, const QString& caption)
{
    QPushButton* button = CommandButton(name, caption);
    button->setMinimumSize(px(ButtonWidth), px(ButtonHeight));
    return button;
}

RecordCommands MakeRecordCommands(QWidget* parent, int frameWidth)
{
    RecordCommands commands;
    commands.frame = Named(new QGroupBox(parent), u"frameControls"_s);
    commands.frame->setFixedWidth(px(frameWidth));
    commands.save = RecordCommandButton(u"cmdSave"_s, u"Save"_s);
    commands.exportExcel = RecordCommandButton(u"cmdExport"_s, u"Export (Excel)"_s);
    commands.print = RecordCommandButton(u"cmdPrint"_s, u"Print"_s);
    commands.done = RecordCommandButton(u"cmdDone"_s, u"Done"_s);
    auto* buttons = new QVBoxLayout(commands.frame);
    buttons->setContentsMargins(px(120), px(120), px(120), px(120));
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(commands.save);
    buttons->addSpacing(px(250));
    buttons->addWidget(commands.exportExcel);
    buttons->addSpacing(px(125));
    buttons->addWidget(commands.print);
    buttons->addSpacing(px(125));
    buttons->addWidget(commands.done);
    return commands;
}
