/*
 * Builds the controls of a per-educator sheet window straight into a dialog. The grid sits in its
 * group frame, and a fixed-width command frame holds Save, Export, Print and Done. A horizontal
 * layout places the two frames side by side. Only Done is connected here. The caller receives the
 * widget pointers in a SheetWindowFrame and wires the other buttons itself. All widgets are
 * parented to the dialog, so they live as long as it does.
 */
#include "appraisal/scoresheets/SheetWindowFrame.h"

#include "common/WindowControls.h"
#include "platform/grid/GridSheet.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scoresheets {
namespace {

// Design sizes are kept in twips and turned into pixels only where a widget takes them.
constexpr int px(int twips) { return TwipsToPixels(twips); }

constexpr int ButtonWidth = 1245;
// The designed button size in twips, used below as each button's minimum.
constexpr int ButtonHeight = 375;

QPushButton* commandButton(const QString& name, const QString& caption)
{
    QPushButton* button = CommandButton(name, caption);
    // Captions may need more room than the design gave them, never less.
    button->setMinimumSize(px(ButtonWidth), px(ButtonHeight));
    return button;
}

}  // namespace

SheetWindowFrame BuildSheetWindowFrame(QDialog& window, const SheetWindowDesign& design)
{
    SheetWindowFrame frame;
    frame.frameGrid = Named(new QGroupBox(&window), u"frameGrid"_s);
    frame.grid = Named(new grid::GridSheet(frame.frameGrid), design.gridName);
    auto* sheet = new QVBoxLayout(frame.frameGrid);
    // The design's gridTop, in twips, sets how far the grid sits below the frame's top. The other
    // margins are fixed.
    sheet->setContentsMargins(px(120), px(design.gridTop), px(120), px(135));
    sheet->addWidget(frame.grid);

    frame.frameControls = Named(new QGroupBox(&window), u"frameControls"_s);
    // The command frame's width is fixed, so any change in the window's width goes to the grid's
    // frame.
    frame.frameControls->setFixedWidth(px(design.controlFrameWidth));
    frame.cmdSave = commandButton(u"cmdSave"_s, u"Save"_s);
    frame.cmdExport = commandButton(u"cmdExport"_s, u"Export (Excel)"_s);
    frame.cmdPrint = commandButton(u"cmdPrint"_s, u"Print"_s);
    frame.cmdDone = commandButton(u"cmdDone"_s, u"Done"_s);
    auto* buttons = new QVBoxLayout(frame.frameControls);
    buttons->setContentsMargins(px(120), px(120), px(120), px(120));
    buttons->setSpacing(0);
    // The stretch comes before all four buttons, so they gather at the frame's foot. A 250-twip
    // gap separates Save from Export, and 125-twip gaps separate the rest.
    buttons->addStretch();
    buttons->addWidget(frame.cmdSave);
    buttons->addSpacing(px(250));
    buttons->addWidget(frame.cmdExport);
    buttons->addSpacing(px(125));
    buttons->addWidget(frame.cmdPrint);
    buttons->addSpacing(px(125));
    buttons->addWidget(frame.cmdDone);

    // The layout gives the sheet's frame what the command frame and the
    // margins leave, and nothing rather than a negative width.
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(px(120), px(60), px(180), px(60));
    layout->setSpacing(px(120));
    // Stretch factor 1 on the grid's frame alone gives it all the spare width.
    layout->addWidget(frame.frameGrid, 1);
    layout->addWidget(frame.frameControls);

    // Done is the only button whose action does not depend on the window, so it alone is connected
    // here.
    QObject::connect(frame.cmdDone, &QPushButton::clicked, &window, &QDialog::close);
    return frame;
}

}  // namespace scoresheets
