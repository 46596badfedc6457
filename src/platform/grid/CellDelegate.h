#pragma once

#include <QAbstractItemView>
#include <QStyledItemDelegate>

#include <functional>

class QComboBox;
class QKeyEvent;

namespace grid {

class SheetData;
struct CellFormat;
struct SheetOptions;

// Draws the cells with their grid lines and borders and gives each kind of
// cell its editor: a line or several for text, a checked number field, a
// drop-down list; check boxes toggle in place.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    CellDelegate(const SheetData& sheet, const SheetOptions& options, QObject* parent = nullptr);

    // Sees every key typed into an editor; true swallows it. The keys the
    // sheet keeps for itself (moving out of a list cell, leaving the sheet)
    // never reach it: they go on to the view.
    std::function<bool(QKeyEvent*)> onKey;
    // Told as the user's typing makes an editor's text differ from what it
    // was opened with (true), or brings it back (false); false too when the
    // program sets the editor's text.
    std::function<void(bool differs)> onEditorChanged;

    // Told of each editor the view opens and how: one opened with F2 or a
    // double click keeps Up and Down to move between the text's lines; one
    // opened otherwise leaves them to the sheet, which moves on.
    static void editorOpened(QWidget* editor, QAbstractItemView::EditTrigger trigger);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    static void showInList(QComboBox* combo, const QString& text);
    void watchTyping(QWidget* editor);
    void paintFocusMark(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintUpwardText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const CellFormat& format,
                       bool ticked) const;

    const SheetData& m_sheet;
    const SheetOptions& m_options;
};

}  // namespace grid
