/*
 * Finds the captions that a window's buttons and labels cut, and checks whether a grid sheet shows
 * a cell's text whole. A button caption's widest line, measured in the widget's font, is set
 * against the contents rect the widget's style gives. A label's text is set against its contents
 * less its margin, or, for a wrapping label, by the height it needs. Cell text is measured by the
 * view's delegate and set against the cell's visual rect.
 */
#include "support/CutCaptions.h"

#include "platform/grid/GridSheet.h"
#include "support/SheetReach.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// A caption with line breaks needs only its widest line's width; TextShowMnemonic measures an '&'
// marker as the underline it becomes, not as a character.
int textWidth(const QWidget& widget, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, widget.fontMetrics().size(Qt::TextShowMnemonic, line).width());
    return widest;
}

// The room a button's style leaves its caption: the contents less the
// indicator of a check box or an option button.
int captionRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = button.rect();
    if (qobject_cast<const QPushButton*>(&button) != nullptr)
        return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(&button) != nullptr
                                            ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(contents, &option, &button).width();
}

bool labelCut(const QLabel& label)
{
    // Empty and rich-text labels are never reported as cut.
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText)
        return false;
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    // A wrapping label is cut when its text, wrapped at the label's width, needs more height than
    // the label has.
    if (label.wordWrap())
        return label.heightForWidth(label.width()) > label.height();
    // With "\r\n" made a single break, a split on '\n' leaves no '\r' to add to a line's width.
    const QString text = QString(label.text()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return textWidth(label, text) > room.width();
}

}  // namespace

std::vector<QString> CutCaptions(const QWidget& window)
{
    std::vector<QString> cut;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show once the window does, so hidden children
        // are skipped even before the window is on screen.
        if (!widget->isVisibleTo(&window))
            continue;
        bool isCut = false;
        QString caption;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            caption = button->text();
            isCut = !caption.isEmpty() && textWidth(*button, caption) > captionRoom(*button);
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            caption = label->text();
            isCut = labelCut(*label);
        }
        if (isCut)
            cut.push_back(widget->objectName() + QStringLiteral(": ") + caption);
    }
    return cut;
}

bool CellTextShowsWhole(const grid::GridSheet& sheet, int col, int row)
{
    const QTableView* view = sheet.view();
    // Sheet columns and rows count from 1 and the model's from 0, so cell (1,1) is model index
    // (0,0).
    const QModelIndex index = view->model()->index(row - 1, col - 1);
    QStyleOptionViewItem option;
    option.widget = view;
    const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
    return view->visualRect(index).width() >= needed && CellInReach(sheet, col, row);
}
