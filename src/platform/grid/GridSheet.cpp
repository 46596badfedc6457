/*
 * A widget that holds a spreadsheet grid: its private part owns the cells' SheetData and the
 * SheetOptions, and shows them through a SheetModel, a GridView and a CellDelegate that it builds
 * and wires together. Public calls change the data first, then tell the model which cells changed,
 * and have the private part copy sizes, spans, hidden state, selection behaviour and edit triggers
 * into the view. Cell settings act on the block set by the cursor and block-end coordinates, which
 * are kept apart from the view's current index, the active cell. Coordinates are 1-based, column
 * or row 0 being the headers, and are turned into the model's 0-based indices. Key, edit and
 * header events from the view and delegate come back through callbacks and leave as the sheet's
 * signals, such as Change, Click and LeaveRow.
 */
#include "platform/grid/GridSheet.h"

#include "platform/dialogs/DialogHost.h"
#include "platform/grid/CellDelegate.h"
#include "platform/grid/CellText.h"
#include "platform/grid/Formula.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridSheetReader.h"
#include "platform/grid/GridView.h"
#include "platform/grid/PrintRun.h"
#include "platform/grid/ScrollBarStyle.h"
#include "platform/grid/SheetData.h"
#include "platform/grid/SheetModel.h"
#include "platform/grid/SheetOptions.h"
#include "platform/grid/TabStops.h"
#include "platform/grid/WorkbookExport.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace grid {

namespace {

// The character code a key event stands for, 0 for keys that type nothing.
int characterCode(const QKeyEvent* event)
{
    // A key that types text gives its first UTF-16 unit; keys with no text fall back to control
    // codes, and Return and Enter both give 13.
    const QString text = event->text();
    if (!text.isEmpty())
        return text.at(0).unicode();
    switch (event->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: return 0;
    }
}

}  // namespace

// Holds the sheet's data and options by value. The model and view are built as QObject children of
// the sheet, and the delegate as a child of the view, so Qt's parent tree deletes them, not this
// class.
class GridSheetPrivate {
public:
    explicit GridSheetPrivate(GridSheet* owner);

    // The block the cell settings address: the cursor cell, or the block up
    // to the block end; -1 stands for every column or row.
    CellRange target() const;
    // The cell the cell settings read.
    int readCol() const { return cursorCol < 1 ? 1 : cursorCol; }
    int readRow() const { return cursorRow < 1 ? 1 : cursorRow; }
    const CellFormat& cursorFormat() const { return data.format(readCol(), readRow()); }
    // Runs change on every cell of target(), then has the model refresh that block, so views and
    // editors show the new format.
    void changeFormat(const std::function<void(CellFormat&)>& change);

    // These apply functions copy a part of data or options into the view; none of them changes
    // data.
    void applyColSize(int col);
    void applyRowSize(int row);
    void applyRowSizes(int first, int last);
    void applySpans();
    void applyListMode();
    void applyEditTriggers();
    void applyScrollBars();
    void applyTabKey();
    // The pixels a column shows: its width in twips, grown where its header
    // text needs more room in the screen's font.
    int colPixels(int col) const;
    // Twips the cell's text needs on one line on screen: its font's advance
    // within the margins the view's style keeps from the cell's edges.
    int screenTextTwips(int col, int row) const;
    // Twips the text of (col, row) needs down the cell, on screen as on
    // paper, across the columns of its joined cells that show; 0 for a cell
    // that shows nowhere.
    int textHeightTwips(int col, int row) const;
    // The same for another text in that cell's place.
    int textHeightTwips(int col, int row, const QString& text) const;
    // The same on screen alone, in a cell widthPixels wide; 0 for text the
    // paper's measure serves.
    int screenTextHeightTwips(int col, int row, const QString& text, int widthPixels) const;
    // Whether the text of (col, row) surely needs no more than twips, told
    // without laying that text out.
    bool textFitsHeight(int col, int row, int twips) const;
    // The pixels the view's style keeps between a cell's side and its text.
    int textMargin() const;
    // After a change, cells elsewhere may show new formula results.
    void showResults()
    {
        if (data.mayHaveFormulas())
            view->viewport()->update();
    }
    // Turns 1-based sheet coordinates into the model's 0-based ones: (3, 2) becomes model row 1,
    // column 2.
    QModelIndex indexOf(int col, int row) const { return model->index(row - 1, col - 1); }

    // The program's move of the active cell: no LeaveRow; a list selects the row.
    void setCurrent(const QModelIndex& index);
    // The program wrote the cells of range, or moved rows through them: an
    // editor open on one of them shows the cell's new text at once, so that
    // ending the edit cannot write the older text back as the user's edit.
    void showNewTextInEditor(const CellRange& range);
    // The rows from firstRow on took other content, moved by shift rows: the
    // view takes their sizes, states and texts again, and the active cell
    // follows its row's content.
    void rowsShifted(int firstRow, int shift);

    bool keyTyped(QKeyEvent* event);
    bool listCellKey(const QKeyEvent* event, bool inEditor);
    void takeListItem(const QModelIndex& index, const QString& text);
    void openList(const QModelIndex& index);
    bool chooseRowByKey(const QKeyEvent* event);
    QModelIndex tabStop(const QModelIndex& from, bool forward) const;
    void editPending(const QModelIndex& cell, bool pending);
    void currentChanged(const QModelIndex& current, const QModelIndex& previous);
    void cellEdited(int col, int row);
    void headerClicked(int section);
    bool allCellsHaveData(int row) const;

    // The public sheet, for emitting its signals and parenting the model and layout.
    GridSheet* q;
    // Declared before model and view, so it already exists when the constructor hands it to them
    // by reference.
    SheetData data;
    SheetOptions options;
    SheetModel* model = nullptr;
    GridView* view = nullptr;
    CellDelegate* delegate = nullptr;

    // The cursor and block end address the cell settings only; they never move the view's current
    // index.
    int cursorCol = 1;
    int cursorRow = 1;
    bool blockMode = false;
    int blockEndCol = 1;
    int blockEndRow = 1;

    bool applyingSizes = false;  // the program sizes sections: not the user's resize
    bool settingCurrent = false; // the program moves the active cell: no LeaveRow
    bool rowEdited = false;      // the user edited the active row since entering it
    // 0 means no column is sorted yet; headerClicked keeps it with sortedAscending to flip the
    // order when the same header is clicked again.
    int sortedCol = 0;
    bool sortedAscending = true;
};

GridSheetPrivate::GridSheetPrivate(GridSheet* owner) : q(owner)
{
    // data and options are passed by reference, so the model and delegate read this object's live
    // state rather than copies of it.
    model = new SheetModel(data, options, q);
    view = new GridView(q);
    delegate = new CellDelegate(data, options, view);
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->setShowGrid(false);
    view->setWordWrap(true);
    view->setTextElideMode(Qt::ElideNone);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Both bars of every sheet share one style object.
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        bar->setStyle(&ScrollBarStyle::shared());
    for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
        // A 1-pixel minimum lets narrow twips widths show as they are; clickable sections are what
        // make sectionClicked fire for Click and for sorting.
        header->setMinimumSectionSize(1);
        header->setSectionsClickable(true);
        header->setHighlightSections(false);
    }
    // Starting sizes from the sheet's default twips; applyColSize(0) and applyRowSize(0) later
    // replace the fixed header width and height.
    view->horizontalHeader()->setDefaultSectionSize(pixelsFromTwips(SheetData::DefaultColWidth));
    view->verticalHeader()->setDefaultSectionSize(pixelsFromTwips(SheetData::DefaultRowHeight));
    view->horizontalHeader()->setFixedHeight(pixelsFromTwips(SheetData::DefaultRowHeight));
    view->verticalHeader()->setFixedWidth(pixelsFromTwips(SheetData::DefaultHeaderColWidth));

    // The view's key chain, stopping at the first handler that returns true: Space in a list
    // first, then the keys of a list cell, then KeyPress.
    view->onKey = [this](QKeyEvent* event) {
        return chooseRowByKey(event) || listCellKey(event, false) || keyTyped(event);
    };
    delegate->onKey = [this](QKeyEvent* event) {
        // When the view reports it is handling a key itself, the editor's handler declines it and
        // leaves it to the view's chain.
        return !view->handlingKey() && (listCellKey(event, true) || keyTyped(event));
    };
    // While an editor is open, EditPending tells whether its text differs from the cell's; closing
    // the editor always reports false.
    delegate->onEditorChanged = [this](bool differs) { editPending(view->currentIndex(), differs); };
    view->onEditorClosed = [this](const QModelIndex& cell) { editPending(cell, false); };
    view->onEditorOpened = &CellDelegate::editorOpened;
    view->tabStop = [this](const QModelIndex& from, bool forward) { return tabStop(from, forward); };
    view->onCurrentChanged = [this](const QModelIndex& current, const QModelIndex& previous) {
        currentChanged(current, previous);
    };
    // The model's cellEdited signal reaches cellEdited, which marks the row as edited and emits
    // Change.
    QObject::connect(model, &SheetModel::cellEdited, q, [this](int col, int row) { cellEdited(col, row); });
    // A header's text or font may need a wider column than its twips give.
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, q,
                     [this](Qt::Orientation orientation, int first, int last) {
                         // Only column headers change column widths; sections are 0-based, columns
                         // 1-based.
                         if (orientation != Qt::Horizontal)
                             return;
                         for (int section = first; section <= last; ++section)
                             applyColSize(section + 1);
                     });
    QObject::connect(view, &QAbstractItemView::clicked, q, [this](const QModelIndex& index) {
        Q_EMIT q->Click(index.column() + 1, index.row() + 1);
    });
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, q,
                     [this](int section) { headerClicked(section); });
    QObject::connect(view->verticalHeader(), &QHeaderView::sectionClicked, q,
                     [this](int section) { Q_EMIT q->Click(0, section + 1); });
    // The program's own resizes run with applyingSizes set, so only the user's drags are written
    // back into data as twips.
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, q, [this](int section, int, int size) {
        if (!applyingSizes)
            data.setColWidth(section + 1, twipsFromPixels(size));
    });
    QObject::connect(view->verticalHeader(), &QHeaderView::sectionResized, q, [this](int section, int, int size) {
        if (!applyingSizes)
            data.setRowHeight(section + 1, twipsFromPixels(size));
    });

    // No margins, so the view fills the sheet; the focus proxy hands the sheet's focus to the
    // view. applyListMode sets selection, palette, edit triggers and the Tab key from the starting
    // options.
    auto* layout = new QVBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    q->setFocusProxy(view);
    applyListMode();
}

// Each axis is worked out on its own. A negative cursor means the whole axis; outside block mode
// the cursor alone counts; a negative block end runs to the last column or row; otherwise the two
// ends are put in order.
CellRange GridSheetPrivate::target() const
{
    auto bounds = [this](int from, int to, int count) -> std::pair<int, int> {
        if (from < 0)
            return {1, count};
        if (!blockMode)
            return {from, from};
        if (to < 0)
            return {from, count};
        return {std::min(from, to), std::max(from, to)};
    };
    // Example: cursorCol 3, blockEndCol 1 in block mode gives columns 1 to 3; the same with block
    // mode off gives column 3 alone.
    const auto [col, col2] = bounds(cursorCol, blockEndCol, data.colCount());
    const auto [row, row2] = bounds(cursorRow, blockEndRow, data.rowCount());
    return CellRange{col, row, col2, row2};
}

void GridSheetPrivate::changeFormat(const std::function<void(CellFormat&)>& change)
{
    const CellRange range = target();
    data.updateFormats(range, change);
    model->cellsChanged(range);
}

void GridSheetPrivate::applyColSize(int col)
{
    applyingSizes = true;
    // Column 0 is the row-header column: it takes its twips width as it stands, with no growth for
    // header text.
    const int pixels = col == 0 ? pixelsFromTwips(data.colWidth(col)) : colPixels(col);
    if (col == 0) {
        view->verticalHeader()->setFixedWidth(pixels);
        // The row headers show only when the options show them and column 0 is not hidden.
        view->verticalHeader()->setVisible(options.showRowHeaders && data.colShown(0));
    } else if (col <= data.colCount()) {
        // A width that comes to 0 pixels leaves the section's size as it is; whether the column
        // shows follows colShown alone. Columns past colCount have no section and are skipped.
        if (view->horizontalHeader()->sectionSize(col - 1) != pixels && pixels > 0)
            view->horizontalHeader()->resizeSection(col - 1, pixels);
        view->setColumnHidden(col - 1, !data.colShown(col));
    }
    applyingSizes = false;
}

int GridSheetPrivate::colPixels(int col) const
{
    const int pixels = pixelsFromTwips(data.colWidth(col));
    // No growth when the column has no width, or its header row does not show, so a column of 0
    // width stays hidden.
    if (pixels <= 0 || !options.showColHeaders || !data.rowShown(0))
        return pixels;
    const QString header = model->headerData(col - 1, Qt::Horizontal, Qt::DisplayRole).toString();
    if (header.isEmpty())
        return pixels;
    const QFontMetrics metrics(screenFont(data.format(col, 0)));
    const int margin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view->horizontalHeader());
    // Example: a 100-pixel column whose header text advances 120 pixels with a header margin of 4
    // shows 120 + 8 + 2 = 130 pixels wide; data keeps its twips width.
    return std::max(pixels, metrics.horizontalAdvance(header) + 2 * margin + 2);
}

int GridSheetPrivate::screenTextTwips(int col, int row) const
{
    const CellFormat& format = data.format(col, row);
    const QString shown = displayText(format, data.text(col, row));
    const QFontMetrics metrics(screenFont(format));
    // A 2^24-pixel box with word wrap taken off measures the text on one line, never clipped.
    const QRect unbounded(0, 0, 1 << 24, 1 << 24);
    const int width = metrics.boundingRect(unbounded, textFlags(format) & ~Qt::TextWordWrap, shown).width();
    // Adds the margin on both sides of the text before turning pixels into twips.
    return twipsFromPixels(width + 2 * textMargin());
}

int GridSheetPrivate::textMargin() const
{
    // The style's focus-frame margin plus one pixel.
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

int GridSheetPrivate::textHeightTwips(int col, int row) const { return textHeightTwips(col, row, data.text(col, row)); }

int GridSheetPrivate::textHeightTwips(int col, int row, const QString& text) const
{
    // A joined cell measures across all its columns, taken from the span's first and last, even
    // when (col, row) is not the span's anchor.
    const Span* span = data.spanAt(col, row);
    const int first = span ? span->col : col;
    const int last = span ? span->lastCol() : col;
    // Hidden columns and those of no width take no room on screen or paper.
    int twips = 0;
    int pixels = 0;
    // Twips are summed for the paper's measure and the header's pixels for the screen's. Example:
    // a span over columns 2 to 4 with column 3 hidden measures columns 2 and 4 alone.
    for (int c = first; c <= last; ++c) {
        if (data.colShown(c)) {
            twips += data.colWidth(c);
            pixels += view->horizontalHeader()->sectionSize(c - 1);
        }
    }
    if (twips <= 0)
        return 0;
    // The larger of the two heights, so the text fits on screen and on paper alike.
    return std::max(grid::textHeightTwips(data.format(col, row), text, twips),
                    screenTextHeightTwips(col, row, text, pixels));
}

int GridSheetPrivate::screenTextHeightTwips(int col, int row, const QString& text, int widthPixels) const
{
    // The screen's font and the margins its style keeps from the cell's
    // edges are not the paper's: a text that fits a line on paper may take
    // two on screen.
    const CellFormat& format = data.format(col, row);
    // Single-line, upward and check-box cells give 0, which leaves the paper's measure alone in
    // the max of textHeightTwips.
    if (!format.multiLine || format.orientation == TextOrientation::Upward || format.type == CellKind::CheckBox)
        return 0;
    // The text is laid out inside the cell's width less the margin on each side.
    const int textPixels = screenTextHeightPixels(format, text, widthPixels - 2 * textMargin());
    // A pixel of room above and below the text, and the line along the
    // cell's bottom edge, which is drawn inside the cell.
    return twipsFromPixels(textPixels + 3);
}

bool GridSheetPrivate::textFitsHeight(int col, int row, int twips) const
{
    // No line count gives false, so a caller cannot rely on the text fitting without measuring it.
    const int lines = mostTextLines(data.format(col, row), data.text(col, row));
    if (lines == 0)
        return false;
    // Every line of the cell's font is as tall as any other: a text of that
    // many lines of one letter each is as tall as the cell's text can be, and
    // the cell's few line counts are measured once each.
    QString tallest(2 * lines - 1, u'\n');
    // Example: 3 lines give the 5-character string probe, newline, probe, newline, probe.
    for (int line = 0; line < lines; ++line)
        tallest[2 * line] = LineProbe;
    return textHeightTwips(col, row, tallest) <= twips;
}

void GridSheetPrivate::applyRowSize(int row)
{
    // One row is the range from that row to itself.
    applyRowSizes(row, row);
}

void GridSheetPrivate::applyRowSizes(int first, int last)
{
    applyingSizes = true;
    QHeaderView* rows = view->verticalHeader();
    // A header that paints works out, at each resize, where every row below
    // the resized one starts: the rows of a long sheet are sized with its
    // painting off, and it paints once when it is on again.
    const bool painting = rows->updatesEnabled();
    if (painting)
        rows->setUpdatesEnabled(false);
    // The range is clamped to 0 to rowCount; row 0 stands for the column headers, whose height is
    // fixed and whose visibility follows the options and row 0's hidden state.
    for (int row = std::max(0, first); row <= std::min(last, data.rowCount()); ++row) {
        const int pixels = pixelsFromTwips(data.rowHeight(row));
        if (row == 0) {
            view->horizontalHeader()->setFixedHeight(pixels);
            view->horizontalHeader()->setVisible(options.showColHeaders && data.rowShown(0));
            continue;
        }
        // Sections are resized and hidden only where they differ, so a pass over rows that already
        // match does little work; rows of 0 pixels keep their size and rely on being hidden.
        if (pixels > 0 && rows->sectionSize(row - 1) != pixels)
            rows->resizeSection(row - 1, pixels);
        const bool hidden = !data.rowShown(row);
        if (rows->isSectionHidden(row - 1) != hidden)
            view->setRowHidden(row - 1, hidden);
    }
    if (painting)
        rows->setUpdatesEnabled(true);
    applyingSizes = false;
}

void GridSheetPrivate::applySpans()
{
    // Spans are cleared and set again from data each time, so spans that data dropped disappear
    // from the view too.
    view->clearSpans();
    for (const Span& span : data.spans()) {
        // Spans anchored on a header row or column have no place among the view's cells and are
        // skipped; setSpan takes row first, then column.
        if (span.col >= 1 && span.row >= 1)
            view->setSpan(span.row - 1, span.col - 1, span.rows, span.cols);
    }
}

void GridSheetPrivate::applyListMode()
{
    // A list selects one whole row at a time; a sheet selects nothing and shows its place by the
    // current cell alone.
    if (options.isList()) {
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
    } else {
        view->setSelectionBehavior(QAbstractItemView::SelectItems);
        view->setSelectionMode(QAbstractItemView::NoSelection);
    }
    QPalette palette = view->palette();
    // The same highlight for the active and inactive groups, so a list's chosen row looks the same
    // when the window loses focus.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, options.listHighlightColour);
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    view->setPalette(palette);
    // The Tab key's behaviour depends on list mode, so it is set again here.
    applyEditTriggers();
    applyTabKey();
}

void GridSheetPrivate::applyTabKey()
{
    // A list is one stop in the window's Tab order: Tab leaves it.
    view->setTabKeyNavigation(options.tabMovesCell && !options.isList());
}

void GridSheetPrivate::applyEditTriggers()
{
    // A read-only sheet opens no editor on any trigger.
    if (options.readOnly()) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    QAbstractItemView::EditTriggers triggers =
        QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed;
    // With editModeFlag set, moving onto a cell or clicking the current one opens its editor at
    // once.
    if (options.editModeFlag)
        triggers |= QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked;
    view->setEditTriggers(triggers);
}

void GridSheetPrivate::applyScrollBars()
{
    // A bit mask: each bar shows as needed when its bit is set, and never otherwise.
    const int bars = options.scrollBars;
    view->setHorizontalScrollBarPolicy(bars & HorizontalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(bars & VerticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void GridSheetPrivate::setCurrent(const QModelIndex& index)
{
    // settingCurrent makes currentChanged ignore this move, so it emits no LeaveRow.
    settingCurrent = true;
    const auto command = options.isList() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                          : QItemSelectionModel::NoUpdate;
    // The program's move opens no editor: the cell shows framed, and the
    // user's first key or move opens one.
    const QAbstractItemView::EditTriggers triggers = view->editTriggers();
    // The CurrentChanged trigger is taken off only for this move and then put back exactly as it
    // was.
    view->setEditTriggers(triggers & ~QAbstractItemView::CurrentChanged);
    view->selectionModel()->setCurrentIndex(index, command);
    view->setEditTriggers(triggers);
    settingCurrent = false;
}

void GridSheetPrivate::showNewTextInEditor(const CellRange& range)
{
    // Editors open on the active cell only: every trigger edits that one.
    const QModelIndex current = view->currentIndex();
    // Any other cell's editor would already have closed when the active cell moved, so only the
    // current index is checked.
    QWidget* editor = current.isValid() ? view->indexWidget(current) : nullptr;
    if (editor != nullptr && range.contains(current.column() + 1, current.row() + 1))
        view->itemDelegateForIndex(current)->setEditorData(editor, current);
}

void GridSheetPrivate::rowsShifted(int firstRow, int shift)
{
    // Taken before anything changes, so the active cell's old row is known.
    const QModelIndex current = view->currentIndex();
    applyRowSizes(firstRow, data.rowCount());
    applySpans();
    // Column 0 is included, so the row headers of the moved rows are refreshed as well.
    const CellRange shifted{0, firstRow, data.colCount(), data.rowCount()};
    model->cellsChanged(shifted);
    showNewTextInEditor(shifted);
    // Example: active row 5, InsertRows(3, 2) moves it to 7. DeleteRows(3, 2) with row 4 active
    // gives 2, clamped to 3, the row that now holds what came after. A result past the last row
    // becomes the last row; rows above firstRow keep the active cell.
    if (current.isValid() && current.row() + 1 >= firstRow) {
        const int row = std::clamp(current.row() + 1 + shift, firstRow, data.rowCount());
        setCurrent(indexOf(current.column() + 1, row));
    }
}

bool GridSheetPrivate::keyTyped(QKeyEvent* event)
{
    // Emits KeyPress with the key's character code; keys that give 0 emit nothing and are left to
    // the view.
    int code = characterCode(event);
    if (code == 0)
        return false;
    Q_EMIT q->KeyPress(code);
    return code == 0;
}

// The keys of the active list cell, its list open or not. Delete or
// Backspace empties it and a typed character takes the item it stands for:
// user's edits like a choice. F4, Alt+Down and Space open its list. Other
// characters change nothing, and none of them is a KeyPress.
bool GridSheetPrivate::listCellKey(const QKeyEvent* event, bool inEditor)
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return false;
    const int col = current.column() + 1;
    const int row = current.row() + 1;
    const CellFormat& format = data.format(col, row);
    // Only the active cell's keys are handled, only when it is a ComboList the model lets the user
    // edit.
    if (format.type != CellKind::ComboList || !model->editable(col, row))
        return false;
    if (OpensTheList(*event)) {
        // An open editor is the list itself, which opens on these keys.
        if (inEditor)
            return false;
        openList(current);
        return true;
    }
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        takeListItem(current, QString());
        return true;
    }
    const QString typed = event->text();
    // Non-printing characters and Ctrl or Alt chords are left to the view's other handling.
    if (typed.isEmpty() || !typed.at(0).isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // A character no item stands for emits KeyNotInList and leaves the cell as it was; the key is
    // consumed either way.
    const int item = ListItemForKey(format.listItems, typed);
    if (item < 0)
        Q_EMIT q->KeyNotInList(col, row, typed);
    else
        takeListItem(current, format.listItems.at(item));
    return true;
}

void GridSheetPrivate::takeListItem(const QModelIndex& index, const QString& text)
{
    // Written through setData with the edit role, the way the list's own choice writes it.
    model->setData(index, text, Qt::EditRole);
    // The list, when open, shows what the cell now holds, also after the
    // window's own rule put it back.
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    showNewTextInEditor(CellRange{col, row, col, row});
}

void GridSheetPrivate::openList(const QModelIndex& index)
{
    // Opens the cell's editor; the popup opens only when that editor is a QComboBox.
    view->edit(index);
    if (auto* list = qobject_cast<QComboBox*>(view->indexWidget(index)))
        list->showPopup();
}

// Space chooses the active row of a list, as a click on it does.
bool GridSheetPrivate::chooseRowByKey(const QKeyEvent* event)
{
    // Only lists handle this; Key_Select counts as Space.
    if (!options.isList() || (event->key() != Qt::Key_Space && event->key() != Qt::Key_Select))
        return false;
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return false;
    // Selecting the current row again marks it chosen without a LeaveRow, and Click follows as for
    // a mouse click.
    setCurrent(current);
    Q_EMIT q->Click(current.column() + 1, current.row() + 1);
    return true;
}

// In a protected sheet Tab passes over what the user cannot change (labels,
// locked cells, results) to the next cell that takes input; a sheet without
// one is walked cell by cell.
QModelIndex GridSheetPrivate::tabStop(const QModelIndex& from, bool forward) const
{
    // An unprotected sheet, or one where NextTabStop finds no stop, gives an invalid index.
    if (!options.protect)
        return {};
    const std::optional<CellPlace> stop =
        NextTabStop(data, from.column() + 1, from.row() + 1, forward,
                    [this](int col, int row) { return model->editable(col, row); });
    return stop ? indexOf(stop->col, stop->row) : QModelIndex();
}

void GridSheetPrivate::editPending(const QModelIndex& cell, bool pending)
{
    // An invalid cell, as when no cell is active, emits nothing.
    if (cell.isValid())
        Q_EMIT q->EditPending(cell.column() + 1, cell.row() + 1, pending);
}

bool GridSheetPrivate::allCellsHaveData(int row) const
{
    // Hidden columns are not checked; a sheet with no columns reports true.
    for (int col = 1; col <= data.colCount(); ++col) {
        if (data.colShown(col) && data.text(col, row).isEmpty())
            return false;
    }
    return true;
}

void GridSheetPrivate::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Program moves, moves onto no cell and moves within one row never emit LeaveRow.
    if (settingCurrent || !current.isValid() || (previous.isValid() && current.row() == previous.row()))
        return;
    // A key that moves onto a row from none (row 0) changes the row too; the
    // cursor the view places when it takes the focus does not.
    if (!previous.isValid() && !view->handlingKey())
        return;
    // Row 0 stands for coming from no row.
    const int row = previous.isValid() ? previous.row() + 1 : 0;
    const int newRow = current.row() + 1;
    bool cancel = false;
    // Tells the old row, whether it is the last, whether the user edited it and whether every
    // shown cell has text, then the new row and whether it is last; a handler sets cancel to keep
    // the cursor where it was.
    Q_EMIT q->LeaveRow(row, row == data.rowCount(), rowEdited, row > 0 && allCellsHaveData(row), newRow,
                       newRow == data.rowCount(), cancel);
    if (cancel) {
        // Moving back with settingCurrent set keeps the return move from emitting a second
        // LeaveRow.
        settingCurrent = true;
        view->setCurrentIndex(previous);
        settingCurrent = false;
        return;
    }
    // Reset only when the move stands, so a cancelled move keeps the row's edited state.
    rowEdited = false;
}

void GridSheetPrivate::cellEdited(int col, int row)
{
    rowEdited = true;
    showResults();
    // A check box's text is "1" when checked.
    if (data.format(col, row).type == CellKind::CheckBox)
        Q_EMIT q->ButtonClicked(col, row, data.text(col, row) == QLatin1String("1"));
    Q_EMIT q->Change(col, row);
}

void GridSheetPrivate::headerClicked(int section)
{
    const int col = section + 1;
    // Every header click reports row 0; only lists go on to sort.
    Q_EMIT q->Click(col, 0);
    if (!options.isList())
        return;
    // Example: the first click on column 2 sorts ascending, a second click on it descending, and a
    // click on column 3 then ascending again.
    sortedAscending = col == sortedCol ? !sortedAscending : true;
    sortedCol = col;
    // The sort runs between the model's begin and end calls, so the view takes the new row order.
    model->beginRowOrderChange();
    data.sortRows(col, sortedAscending);
    model->endRowOrderChange();
    // Row heights, hidden states and spans followed their rows' content, so the view takes them
    // again for every row.
    applyRowSizes(1, data.rowCount());
    applySpans();
    Q_EMIT q->AfterUserSort(col);
}

// --- GridSheet -------------------------------------------------------------

GridSheet::GridSheet(QWidget* parent)
    : QWidget(parent), d(std::make_unique<GridSheetPrivate>(this))
{
}

// Defined here, where GridSheetPrivate is complete, as unique_ptr needs to delete it.
GridSheet::~GridSheet() = default;

QTableView* GridSheet::view() const { return d->view; }

int GridSheet::ColCount() const { return d->data.colCount(); }

void GridSheet::setColCount(int count)
{
    // Negative counts are clamped to 0.
    count = std::max(0, count);
    const int before = d->data.colCount();
    d->model->beginColCountChange(count);
    d->data.setColCount(count);
    d->model->endColCountChange();
    // Only the new columns take their sizes; existing ones keep theirs.
    for (int col = before + 1; col <= count; ++col)
        d->applyColSize(col);
    d->applySpans();
}

int GridSheet::RowCount() const { return d->data.rowCount(); }

void GridSheet::setRowCount(int count)
{
    count = std::max(0, count);
    // The model is told the new count before and after data changes; no row sizes are applied
    // here, only spans.
    d->model->beginRowCountChange(count);
    d->data.setRowCount(count);
    d->model->endRowCountChange();
    d->applySpans();
}

void GridSheet::SetCellText(int col, int row, const QString& text)
{
    // Cells outside the sheet are ignored; the write emits no signal itself.
    if (!d->data.contains(col, row))
        return;
    d->data.setText(col, row, text);
    d->model->cellsChanged(CellRange{col, row, col, row});
    d->showNewTextInEditor(CellRange{col, row, col, row});
    d->showResults();
}

QString GridSheet::GetCellText(int col, int row) const { return d->data.text(col, row); }

bool GridSheet::GetCellNumber(int col, int row, double& value) const
{
    const CellFormat& format = d->data.format(col, row);
    // Only Number cells and cells with a formula have numbers; other types give false.
    if (format.type != CellKind::Number && !format.formula)
        return false;
    bool ok = false;
    // Surrounding spaces are trimmed: " 3.5 " gives 3.5. On failure value is left as it was.
    const double number = d->data.text(col, row).trimmed().toDouble(&ok);
    if (ok)
        value = number;
    return ok;
}

int GridSheet::FindInColumn(int col, int firstRow, int lastRow, const QString& text, int flags) const
{
    // A negative lastRow searches to the last row; bit 1 of flags makes the search case sensitive.
    const int last = lastRow < 0 ? d->data.rowCount() : lastRow;
    return d->data.find(col, firstRow, last, text, flags & 1 ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

// The row count stays, so the view keeps its rows and only takes the moved
// content again: the cost follows the rows moved, however many rows are hidden.
void GridSheet::InsertRows(int row, int count)
{
    const int rows = d->data.rowCount();
    if (row < 1 || row > rows || count <= 0)
        return;
    // Example: 10 rows, InsertRows(9, 5) inserts 2, as only rows 9 and 10 have room to move.
    count = std::min(count, rows - row + 1);
    // The last count rows are removed and as many blank rows inserted at row, so the row count
    // stays and the bottom rows fall off.
    d->data.removeRows(rows - count + 1, count);
    d->data.insertRows(row, count);
    d->rowsShifted(row, count);
}

void GridSheet::DeleteRows(int row, int count)
{
    const int rows = d->data.rowCount();
    if (row < 1 || row > rows || count <= 0)
        return;
    // Deleted rows are removed and as many blank rows added at the end, keeping the row count.
    count = std::min(count, rows - row + 1);
    d->data.removeRows(row, count);
    d->data.insertRows(rows - count + 1, count);
    d->rowsShifted(row, -count);
}

void GridSheet::CopyCells(int col, int row, int col2, int row2, int destCol, int destRow)
{
    d->data.copyBlock(CellRange{col, row, col2, row2}, destCol, destRow);
    // Example: copying (1, 1) to (2, 3) onto (5, 5) refreshes (5, 5) to (6, 7); the size comes
    // from the source ends as given.
    const CellRange copied{destCol, destRow, destCol + col2 - col, destRow + row2 - row};
    d->model->cellsChanged(copied);
    d->showNewTextInEditor(copied);
    d->applySpans();
    d->showResults();
}

void GridSheet::ClearRange(int col, int row, int col2, int row2, bool dataOnly)
{
    const CellRange range{col, row, col2, row2};
    d->data.clearRange(range, dataOnly);
    d->model->cellsChanged(range);
    d->showNewTextInEditor(range);
    d->showResults();
    // Spans are taken again only when formats went too; a data-only clear keeps them.
    if (!dataOnly)
        d->applySpans();
}

// These only store the cursor and block end; target() reads them at each cell setting.
void GridSheet::setCursorCol(int col) { d->cursorCol = col; }
void GridSheet::setCursorRow(int row) { d->cursorRow = row; }
bool GridSheet::BlockMode() const { return d->blockMode; }
void GridSheet::setBlockMode(bool on) { d->blockMode = on; }
void GridSheet::setBlockEndCol(int col) { d->blockEndCol = col; }
void GridSheet::setBlockEndRow(int row) { d->blockEndRow = row; }

void GridSheet::FinishEditing() { d->view->finishEditing(); }

void GridSheet::SetActiveCell(int col, int row)
{
    const QModelIndex index = d->indexOf(col, row);
    // Cells with no model index are ignored.
    if (!index.isValid())
        return;
    d->setCurrent(index);
    d->view->scrollTo(index);
    // The program's move emits no LeaveRow, so the new row starts unedited here.
    d->rowEdited = false;
}

void GridSheet::ClearActiveCell()
{
    d->setCurrent(QModelIndex());
    d->rowEdited = false;
}

// --- cell settings -----------------------------------------------------------

void GridSheet::setCellType(CellKind type)
{
    // Each cell setting below goes through changeFormat, so it applies to the whole target block.
    d->changeFormat([type](CellFormat& f) { f.type = type; });
}
void GridSheet::setCellMaxLength(int length)
{
    // Negative lengths are clamped to 0.
    d->changeFormat([length](CellFormat& f) { f.maxLength = std::max(0, length); });
}
void GridSheet::setCellMultiLine(bool on)
{
    d->changeFormat([on](CellFormat& f) { f.multiLine = on; });
}
void GridSheet::setCellListItems(const QStringList& items)
{
    // The captured reference is used only while changeFormat runs, before items can go away.
    d->changeFormat([&items](CellFormat& f) { f.listItems = items; });
}
void GridSheet::setCellCheckCaption(const QString& caption)
{
    d->changeFormat([&caption](CellFormat& f) { f.checkCaption = caption; });
}
void GridSheet::setCellDecimals(int places)
{
    d->changeFormat([places](CellFormat& f) { f.decimals = std::max(0, places); });
}
void GridSheet::setCellNumberRange(double minimum, double maximum)
{
    d->changeFormat([minimum, maximum](CellFormat& f) {
        f.minimum = minimum;
        f.maximum = maximum;
    });
}
void GridSheet::setCellLocked(bool locked)
{
    d->changeFormat([locked](CellFormat& f) { f.locked = locked; });
}
void GridSheet::setCellHAlign(int align)
{
    d->changeFormat([align](CellFormat& f) { f.hAlign = align; });
}
void GridSheet::setCellBold(bool bold)
{
    d->changeFormat([bold](CellFormat& f) { f.bold = bold; });
}
void GridSheet::setCellFontName(const QString& family)
{
    d->changeFormat([&family](CellFormat& f) { f.fontName = family; });
}
void GridSheet::setCellFontSize(double points)
{
    d->changeFormat([points](CellFormat& f) { f.fontSize = points; });
}
QColor GridSheet::CellBackColour() const
{
    const QColor colour = d->cursorFormat().backColour;
    // A cell with no colour of its own reads as white.
    return colour.isValid() ? colour : QColor(Qt::white);
}
void GridSheet::setCellBackColour(const QColor& colour)
{
    d->changeFormat([&colour](CellFormat& f) { f.backColour = colour; });
}
void GridSheet::setCellForeColour(const QColor& colour)
{
    d->changeFormat([&colour](CellFormat& f) { f.foreColour = colour; });
}

void GridSheet::setCellOrientation(TextOrientation orientation)
{
    d->changeFormat([orientation](CellFormat& f) { f.orientation = orientation; });
}

void GridSheet::setCellFormula(const QString& formula)
{
    // Applies to the target block like the other cell settings, then refreshes its cells and any
    // results elsewhere.
    const CellRange range = d->target();
    d->data.setFormula(range, formula);
    d->model->cellsChanged(range);
    d->showResults();
}

QString GridSheet::CellTag() const { return d->data.tag(d->readCol(), d->readRow()); }
QString GridSheet::GetCellTag(int col, int row) const { return d->data.tag(col, row); }
void GridSheet::setCellTag(const QString& tag)
{
    // Every cell of the target block takes the same tag; the model is not asked to refresh.
    const CellRange range = d->target();
    for (int row = range.row; row <= range.row2; ++row) {
        for (int col = range.col; col <= range.col2; ++col)
            d->data.setTag(col, row, tag);
    }
}

// Both heights read the cell the cell settings read, not the active cell.
int GridSheet::CellTextHeight() const { return d->textHeightTwips(d->readCol(), d->readRow()); }

bool GridSheet::CellTextFitsHeight(int twips) const { return d->textFitsHeight(d->readCol(), d->readRow(), twips); }

int GridSheet::CellTextWidth() const
{
    const int col = d->readCol();
    const int row = d->readRow();
    // The paper's measure alone; FitColsToText also takes the screen's.
    return textWidthTwips(d->data.format(col, row), d->data.text(col, row));
}

void GridSheet::FitColsToText(int col, int row, int col2, int row2)
{
    // Ends are put in order and clamped to the sheet, so reversed or oversized ranges work.
    for (int c = std::max(1, std::min(col, col2)); c <= std::min(std::max(col, col2), d->data.colCount()); ++c) {
        // Starts at the current width, so a column only ever grows.
        int needed = d->data.colWidth(c);
        for (int r = std::max(1, std::min(row, row2)); r <= std::min(std::max(row, row2), d->data.rowCount()); ++r) {
            const Span* span = d->data.spanAt(c, r);
            const CellFormat& format = d->data.format(c, r);
            // Cells joined across columns, upward text and cells that show nothing do not size
            // their column.
            if ((span && span->cols > 1) || format.orientation == TextOrientation::Upward ||
                displayText(format, d->data.text(c, r)).isEmpty())
                continue;
            needed = std::max({needed, textWidthTwips(format, d->data.text(c, r)), d->screenTextTwips(c, r)});
        }
        // The view is resized only for columns whose width changed.
        if (needed != d->data.colWidth(c)) {
            d->data.setColWidth(c, needed);
            d->applyColSize(c);
        }
    }
}

int GridSheet::RowTextHeight(int row) const
{
    int height = 0;
    for (int col = 1; col <= d->data.colCount(); ++col) {
        const Span* span = d->data.spanAt(col, row);
        // Cells covered by a joined cell are skipped; the span's anchor measures for all of them.
        if (span && (span->col != col || span->row != row))
            continue;
        height = std::max(height, d->textHeightTwips(col, row));
    }
    return height;
}

void GridSheet::SetCellBorders(int col, int row, int col2, int row2, int sides, const QColor& colour,
                               BorderStyle style)
{
    // Ends are put in order, so any two corners name the block.
    const CellRange range{std::min(col, col2), std::min(row, row2), std::max(col, col2), std::max(row, row2)};
    d->data.updateFormats(range, [=](CellFormat& f) {
        for (int side = 0; side < 4; ++side) {
            // Bit i of sides sets borders[i]: sides 5 sets borders 0 and 2.
            if (sides & (1 << side))
                f.borders[size_t(side)] = CellBorder{style, colour};
        }
    });
    d->model->cellsChanged(range);
}

void GridSheet::MergeCells(int col, int row, int cols, int rows)
{
    d->data.merge(col, row, cols, rows);
    d->applySpans();
    // The model refreshes the whole merged block.
    d->model->cellsChanged(CellRange{col, row, col + cols - 1, row + rows - 1});
}

bool GridSheet::GetCellSpan(int col, int row, int& anchorCol, int& anchorRow, int& cols, int& rows) const
{
    const Span* span = d->data.spanAt(col, row);
    // When the cell is in no span, the outputs are left as they were.
    if (!span)
        return false;
    anchorCol = span->col;
    anchorRow = span->row;
    cols = span->cols;
    rows = span->rows;
    return true;
}

// --- columns and rows ----------------------------------------------------------

int GridSheet::ColWidth(int col) const { return d->data.colWidth(col); }
void GridSheet::setColWidth(int col, int twips)
{
    // Width, height and hidden state are stored in data first, then the view takes them.
    d->data.setColWidth(col, twips);
    d->applyColSize(col);
}
int GridSheet::RowHeight(int row) const { return d->data.rowHeight(row); }
void GridSheet::setRowHeight(int row, int twips)
{
    d->data.setRowHeight(row, twips);
    d->applyRowSize(row);
}
bool GridSheet::ColHidden(int col) const { return d->data.colHidden(col); }
void GridSheet::setColHidden(int col, bool hidden)
{
    d->data.setColHidden(col, hidden);
    d->applyColSize(col);
}
// Stored in data alone; the view shows nothing of it.
void GridSheet::setRowData(int row, const QVariant& value) { d->data.setRowData(row, value); }
void GridSheet::setRowHidden(int row, bool hidden)
{
    d->data.setRowHidden(row, hidden);
    d->applyRowSize(row);
}

// --- sheet options ---------------------------------------------------------------

void GridSheet::setEditModeFlag(bool on)
{
    d->options.editModeFlag = on;
    // The edit triggers are worked out again from the options.
    d->applyEditTriggers();
}
void GridSheet::setGridLineColour(const QColor& colour)
{
    d->options.gridLineColour = colour;
    d->view->viewport()->update();
}
void GridSheet::setListMode(int mode)
{
    d->options.listMode = mode;
    d->applyListMode();
}
void GridSheet::setListHighlightColour(const QColor& colour)
{
    d->options.listHighlightColour = colour;
    // The highlight colour is set through the palette, so list mode is applied again.
    d->applyListMode();
}
bool GridSheet::Protect() const { return d->options.protect; }
// Only stored: tabStop reads it at each Tab.
void GridSheet::setProtect(bool on) { d->options.protect = on; }
void GridSheet::setTabMovesCell(bool on)
{
    d->options.tabMovesCell = on;
    d->applyTabKey();
}
int GridSheet::ScrollBars() const { return d->options.scrollBars; }
void GridSheet::setScrollBars(int bars)
{
    d->options.scrollBars = bars;
    d->applyScrollBars();
}

int GridSheet::ColHeaderMode() const { return d->options.colHeaderMode; }
void GridSheet::setColHeaderMode(int mode)
{
    d->options.colHeaderMode = mode;
    // The model is told so the headers show the new mode.
    d->model->headersChanged();
}
int GridSheet::RowHeaderMode() const { return d->options.rowHeaderMode; }
void GridSheet::setRowHeaderMode(int mode)
{
    d->options.rowHeaderMode = mode;
    d->model->headersChanged();
}
bool GridSheet::ShowColHeaders() const { return d->options.showColHeaders; }
void GridSheet::setShowColHeaders(bool show)
{
    d->options.showColHeaders = show;
    // Row 0 is the column headers: applying it sets their height and whether they show.
    d->applyRowSize(0);
}
bool GridSheet::ShowRowHeaders() const { return d->options.showRowHeaders; }
void GridSheet::setShowRowHeaders(bool show)
{
    d->options.showRowHeaders = show;
    // Column 0 is the row headers: applying it sets their width and whether they show.
    d->applyColSize(0);
}

// --- printing ----------------------------------------------------------------------

void GridSheet::setPrintInColour(bool on) { d->options.printInColour = on; }
QString GridSheet::PrintJobName() const { return d->options.printJobName; }
void GridSheet::setPrintJobName(const QString& name) { d->options.printJobName = name; }
void GridSheet::setPrintUsedAreaOnly(bool on) { d->options.printUsedAreaOnly = on; }
void GridSheet::setPrintToFit(bool on) { d->options.printToFit = on; }
void GridSheet::setPrintGridLines(bool on) { d->options.printGridLines = on; }
void GridSheet::setPageHeader(const QString& text) { d->options.pageHeader = text; }
void GridSheet::setPageFooter(const QString& text) { d->options.pageFooter = text; }

std::unique_ptr<PrintRun> GridSheet::StartPrintRun(int left, int top, int width, int height) const
{
    // The run takes the sheet's current data and options, with the page area as given.
    return std::make_unique<PrintRun>(d->data, d->options, QRect(left, top, width, height));
}

// --- export and about ----------------------------------------------------------------

bool GridSheet::ExportWorkbook(const QString& file, const QString& sheetName, const QString& logFile,
                               QString* reason) const
{
    // The same data and options as printing uses go to the export.
    return exportWorkbook(d->data, d->options, file, sheetName, logFile, reason);
}

void GridSheet::ShowAbout() const
{
    dialogs::MessageBoxRequest request;
    request.title = QStringLiteral("About GridSheet");
    // The Qt version is the one the code was built against.
    request.prompt = QStringLiteral("GridSheet\n\nThe spreadsheet grid of the Hollin programs: cells, lists, "
                                    "printing and workbook export.\n\nBuilt with Qt %1.")
                         .arg(QLatin1String(QT_VERSION_STR));
    request.style = dialogs::Style::OkOnly | dialogs::Style::Information;
    dialogs::host().messageBox(request);
}

// --- read back for tests --------------------------------------------------------------

int GridSheetReader::CursorCol() const { return m_sheet.d->cursorCol; }
int GridSheetReader::CursorRow() const { return m_sheet.d->cursorRow; }

// 0 when no cell is active.
int GridSheetReader::ActiveCol() const
{
    const QModelIndex current = m_sheet.d->view->currentIndex();
    return current.isValid() ? current.column() + 1 : 0;
}

int GridSheetReader::ActiveRow() const
{
    const QModelIndex current = m_sheet.d->view->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

// These read the cursor cell, as the cell settings do.
CellKind GridSheetReader::CellType() const { return m_sheet.d->cursorFormat().type; }
int GridSheetReader::CellMaxLength() const { return m_sheet.d->cursorFormat().maxLength; }
bool GridSheetReader::CellMultiLine() const { return m_sheet.d->cursorFormat().multiLine; }
QStringList GridSheetReader::CellListItems() const { return m_sheet.d->cursorFormat().listItems; }
QString GridSheetReader::CellCheckCaption() const { return m_sheet.d->cursorFormat().checkCaption; }
int GridSheetReader::CellDecimals() const { return m_sheet.d->cursorFormat().decimals; }
bool GridSheetReader::CellLocked() const { return m_sheet.d->cursorFormat().locked; }
int GridSheetReader::CellHAlign() const { return m_sheet.d->cursorFormat().hAlign; }
bool GridSheetReader::CellBold() const { return m_sheet.d->cursorFormat().bold; }
QString GridSheetReader::CellFontName() const { return m_sheet.d->cursorFormat().fontName; }
double GridSheetReader::CellFontSize() const { return m_sheet.d->cursorFormat().fontSize; }

QColor GridSheetReader::CellForeColour() const
{
    const QColor colour = m_sheet.d->cursorFormat().foreColour;
    // A cell with no text colour of its own reads as black.
    return colour.isValid() ? colour : QColor(Qt::black);
}

TextOrientation GridSheetReader::CellOrientation() const { return m_sheet.d->cursorFormat().orientation; }

QString GridSheetReader::CellFormula() const
{
    const auto& formula = m_sheet.d->cursorFormat().formula;
    return formula ? formula->text() : QString();
}

CellBorder GridSheetReader::GetCellBorder(int col, int row, int side) const
{
    const auto& borders = m_sheet.d->data.format(col, row).borders;
    for (size_t index = 0; index < borders.size(); ++index) {
        // side must be a single bit: side 4 reads borders[2], while any other value, such as 3,
        // gives a default border.
        if (side == 1 << index)
            return borders[index];
    }
    return {};
}

bool GridSheetReader::RowHidden(int row) const { return m_sheet.d->data.rowHidden(row); }
QVariant GridSheetReader::RowData(int row) const { return m_sheet.d->data.rowData(row); }
QColor GridSheetReader::GridLineColour() const { return m_sheet.d->options.gridLineColour; }
bool GridSheetReader::PrintInColour() const { return m_sheet.d->options.printInColour; }
bool GridSheetReader::PrintUsedAreaOnly() const { return m_sheet.d->options.printUsedAreaOnly; }
bool GridSheetReader::PrintToFit() const { return m_sheet.d->options.printToFit; }
bool GridSheetReader::PrintGridLines() const { return m_sheet.d->options.printGridLines; }
QString GridSheetReader::PageHeader() const { return m_sheet.d->options.pageHeader; }
QString GridSheetReader::PageFooter() const { return m_sheet.d->options.pageFooter; }

int GridSheetReader::CountPrintPages(QPainter&, int left, int top, int width, int height) const
{
    // Each call builds a new run from the current data; the painter is not used for counting.
    return PrintRun(m_sheet.d->data, m_sheet.d->options, QRect(left, top, width, height)).pageCount();
}

void GridSheetReader::DrawPrintPage(QPainter& painter, int left, int top, int width, int height, int page) const
{
    PrintRun(m_sheet.d->data, m_sheet.d->options, QRect(left, top, width, height)).drawPage(painter, page);
}

}  // namespace grid
