#include "platform/grid/CellDelegate.h"

#include "platform/grid/CellBorders.h"
#include "platform/grid/CellText.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/SheetData.h"
#include "platform/grid/SheetOptions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableView>

#include <algorithm>

namespace grid {

namespace {

const CellFormat& formatOf(const SheetData& sheet, const QModelIndex& index)
{
    return sheet.format(index.column() + 1, index.row() + 1);
}

// Keeps a multi-line editor within the cell's length.
void limitLength(QPlainTextEdit* editor, int maxLength)
{
    QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [editor, maxLength] {
        const QString text = editor->toPlainText();
        if (text.size() <= maxLength)
            return;
        const QSignalBlocker blocker(editor);
        editor->setPlainText(text.left(maxLength));
        editor->moveCursor(QTextCursor::End);
    });
}

// The text an editor holds, as it would give it to its cell.
QString editorText(const QWidget* editor)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(editor))
        return line->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(editor))
        return lines->toPlainText();
    return {};
}

// What an editor was opened with, or last given by the program.
constexpr char kShownText[] = "hollinShownText";
// Set on an editor of several lines that works on them (F2, a double click).
constexpr char kEditsLines[] = "hollinEditsLines";

// A key the editor leaves to the sheet's view: Ctrl+Tab always; in a list
// whose drop-down is closed the keys that move, so that passing over a list
// cell never changes its value; and in a text of several lines being typed,
// Up and Down, which take the text and move on as in a spreadsheet.
bool leftToTheSheet(const QObject* editor, const QKeyEvent& key)
{
    if (LeavesTheSheet(key))
        return true;
    if (const auto* combo = qobject_cast<const QComboBox*>(editor))
        return !combo->view()->isVisible() && MovesTheActiveCell(key);
    return qobject_cast<const QPlainTextEdit*>(editor) != nullptr && !editor->property(kEditsLines).toBool() &&
           LeavesTheCellBeingTyped(key);
}

// The editor of several lines whose text area is object, if it is one: the
// mouse reaches the area, not the editor.
QPlainTextEdit* editorOfTextArea(QObject* object)
{
    auto* editor = qobject_cast<QPlainTextEdit*>(object->parent());
    return editor != nullptr && editor->viewport() == object ? editor : nullptr;
}

}  // namespace

CellDelegate::CellDelegate(const SheetData& sheet, const SheetOptions& options, QObject* parent)
    : QStyledItemDelegate(parent), m_sheet(sheet), m_options(options)
{
}

void CellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const CellFormat& format = formatOf(m_sheet, index);
    if (format.multiLine)
        option->features |= QStyleOptionViewItem::WrapText;
    else
        option->features &= ~QStyleOptionViewItem::WrapText;
    option->textElideMode = Qt::ElideNone;
    if (format.type == CellKind::CheckBox) {
        // The box is drawn in the middle of the cell by paint().
        option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
        option->text.clear();
    }
    if (format.orientation == TextOrientation::Upward)
        option->text.clear();  // paint() draws it turned
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // paintFocusMark() marks the active cell whenever the sheet has the focus;
    // the style would do so only after a key had been pressed.
    opt.state &= ~QStyle::State_HasFocus;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const int col = index.column() + 1;
    const int row = index.row() + 1;
    const CellFormat& format = m_sheet.format(col, row);
    if (format.orientation == TextOrientation::Upward && format.type != CellKind::CheckBox)
        paintUpwardText(painter, opt, index);
    if (format.type == CellKind::CheckBox)
        paintCheckBox(painter, opt, format, m_sheet.text(col, row) == QLatin1String("1"));

    painter->save();
    const QRect& r = option.rect;
    painter->setPen(QPen(m_options.gridLineColour, 1));
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());

    const Span* span = m_sheet.spanAt(col, row);
    const CellEdges edges = edgesToDraw(m_sheet, span ? *span : Span{col, row, 1, 1});
    auto line = [&](const CellBorder& border, QPoint from, QPoint to) {
        if (border.style == BorderStyle::None)
            return;
        painter->setPen(screenBorderPen(border));
        painter->drawLine(from, to);
    };
    line(edges.left, r.topLeft(), r.bottomLeft());
    line(edges.top, r.topLeft(), r.topRight());
    line(edges.right, r.topRight(), r.bottomRight());
    line(edges.bottom, r.bottomLeft(), r.bottomRight());
    painter->restore();
    paintFocusMark(painter, option, index);
}

// The active cell, or in a list the active row, is framed while the view has
// the keyboard focus: the user sees where the keys will go before pressing
// one. An open editor shows the cell itself.
void CellDelegate::paintFocusMark(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view == nullptr || !view->hasFocus())
        return;
    const QModelIndex current = view->currentIndex();
    if (!current.isValid() || current.row() != index.row())
        return;
    const bool list = m_options.isList();
    if (!list && current != index)
        return;
    auto shownAt = [view, &index](int step) {
        const QHeaderView* header = qobject_cast<const QTableView*>(view)->horizontalHeader();
        for (int visual = header->visualIndex(index.column()) + step; visual >= 0 && visual < header->count();
             visual += step) {
            if (!header->isSectionHidden(header->logicalIndex(visual)) &&
                header->sectionSize(header->logicalIndex(visual)) > 0)
                return true;
        }
        return false;
    };
    constexpr int Width = 2;
    const QRect& r = option.rect;
    const QColor mark(Qt::black);
    painter->fillRect(QRect(r.left(), r.top(), r.width(), Width), mark);
    painter->fillRect(QRect(r.left(), r.bottom() - Width + 1, r.width(), Width), mark);
    if (!list || !shownAt(-1))
        painter->fillRect(QRect(r.left(), r.top(), Width, r.height()), mark);
    if (!list || !shownAt(1))
        painter->fillRect(QRect(r.right() - Width + 1, r.top(), Width, r.height()), mark);
}

void CellDelegate::paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const CellFormat& format,
                                 bool ticked) const
{
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget);
    const int height = style->pixelMetric(QStyle::PM_IndicatorHeight, &option, widget);
    const QRect& cell = option.rect;
    // Without a caption the box alone sits in the middle; with one, box and
    // caption go where the cell's alignment puts them, as one piece.
    const QString& caption = format.checkCaption;
    const int gap = caption.isEmpty() ? 0 : pixelsFromTwips(CellPaddingTwips) + 2;
    const int captionWidth = caption.isEmpty() ? 0 : option.fontMetrics.horizontalAdvance(caption);
    const int pieceWidth = width + gap + captionWidth;
    const int padding = pixelsFromTwips(CellPaddingTwips);
    int left = cell.center().x() - width / 2;
    if (!caption.isEmpty()) {
        if (format.hAlign == HAlign::Centre)
            left = cell.left() + (cell.width() - pieceWidth) / 2;
        else if (format.hAlign == HAlign::Right)
            left = cell.right() - padding - pieceWidth;
        else
            left = cell.left() + padding;
        left = std::max(left, cell.left() + padding);
    }
    QStyleOptionViewItem check = option;
    check.rect = QRect(left, cell.center().y() - height / 2, width, height);
    check.state &= ~(QStyle::State_On | QStyle::State_Off);
    check.state |= ticked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
    if (caption.isEmpty())
        return;
    painter->save();
    painter->setClipRect(cell, Qt::IntersectClip);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    const QRect text(left + width + gap, cell.top(), captionWidth, cell.height());
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    painter->restore();
}

void CellDelegate::paintUpwardText(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const CellFormat& format = formatOf(m_sheet, index);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setFont(option.font);
    painter->setPen(foreground.isValid() ? foreground.value<QColor>() : option.palette.color(QPalette::Text));
    const QRect frame = orientTextFrame(*painter, option.rect, format);
    const int padding = pixelsFromTwips(CellPaddingTwips);
    painter->drawText(frame.adjusted(padding, 0, -padding, 0), textFlags(format),
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const CellFormat& format = formatOf(m_sheet, index);
    auto* self = const_cast<CellDelegate*>(this);
    switch (format.type) {
    case CellKind::EditText:
        if (format.multiLine) {
            auto* editor = new QPlainTextEdit(parent);
            editor->setFrameShape(QFrame::NoFrame);
            // Tab leaves the cell, as it does a one-line cell, rather than
            // typing a tab character into the text.
            editor->setTabChangesFocus(true);
            // A double click in the text, as on the cell, works on its lines.
            editor->viewport()->installEventFilter(self);
            limitLength(editor, format.maxLength);
            self->watchTyping(editor);
            return editor;
        } else {
            auto* editor = new QLineEdit(parent);
            editor->setFrame(false);
            editor->setMaxLength(format.maxLength);
            self->watchTyping(editor);
            return editor;
        }
    case CellKind::Number: {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* validator = new QDoubleValidator(format.minimum, format.maximum, format.decimals, editor);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(QLocale::c());
        editor->setValidator(validator);
        self->watchTyping(editor);
        return editor;
    }
    case CellKind::ComboList: {
        // An empty entry first, so that a choice can be taken back.
        auto* editor = new QComboBox(parent);
        if (!format.listItems.contains(QString()))
            editor->addItem(QString());
        editor->addItems(format.listItems);
        // A choice is an edit of its own: it is taken at once.
        connect(editor, &QComboBox::activated, self, [self, editor] {
            Q_EMIT self->commitData(editor);
            Q_EMIT self->closeEditor(editor);
        });
        return editor;
    }
    default: return nullptr;
    }
}

void CellDelegate::editorOpened(QWidget* editor, QAbstractItemView::EditTrigger trigger)
{
    editor->setProperty(kEditsLines, OpensForTheLines(trigger));
}

void CellDelegate::watchTyping(QWidget* editor)
{
    auto typed = [this, editor] {
        if (onEditorChanged)
            onEditorChanged(editorText(editor) != editor->property(kShownText).toString());
    };
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        connect(line, &QLineEdit::textChanged, this, typed);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(editor))
        connect(lines, &QPlainTextEdit::textChanged, this, typed);
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        showInList(combo, text);
        return;
    }
    {
        // The program's text is no typing of the user's.
        const QSignalBlocker quiet(editor);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(text);
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(editor))
            lines->setPlainText(text);
    }
    editor->setProperty(kShownText, editorText(editor));
    if (onEditorChanged)
        onEditorChanged(false);
}

void CellDelegate::showInList(QComboBox* combo, const QString& text)
{
    int found = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (found < 0) {
        // A stored value the list does not offer shows as it is, and stays
        // unless the user chooses another.
        found = combo->itemText(0).isEmpty() ? 1 : 0;
        combo->insertItem(found, text);
    }
    combo->setCurrentIndex(found);
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(editor))
        model->setData(index, lines->toPlainText(), Qt::EditRole);
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentText(), Qt::EditRole);
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect.adjusted(0, 0, -1, -1));
}

bool CellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (formatOf(m_sheet, index).type != CellKind::CheckBox)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (!(model->flags(index) & Qt::ItemIsUserCheckable))
        return false;
    auto toggle = [&] {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return true;
    };
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint()))
            return toggle();
        return false;
    }
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Select ? toggle() : false;
    }
    default: return false;
    }
}

bool CellDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (QPlainTextEdit* lines = editorOfTextArea(object)) {
        if (event->type() == QEvent::MouseButtonDblClick)
            lines->setProperty(kEditsLines, true);
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (WorksOnTheLines(*key) && qobject_cast<QPlainTextEdit*>(object) != nullptr) {
            object->setProperty(kEditsLines, true);
            return true;
        }
        if (leftToTheSheet(object, *key)) {
            // Ignored, the key goes on to the view, which ends the edit.
            key->ignore();
            return true;
        }
        if (onKey && onKey(key))
            return true;
    }
    // The wheel scrolls the sheet; over a list cell it would change its value.
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(object) != nullptr) {
        event->ignore();
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace grid
