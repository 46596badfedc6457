/*
 * A record window that shows one record's particulars in a read-only detail sheet and lets the
 * user choose people for it for the current year, then save, print or export the choice.
 * Everything that differs between choosers comes from the PersonChooserConfig: ChooserLists holds
 * the two lists and their move rules, ChoiceStore reads and writes the database, and the list
 * widgets are refilled from ChooserLists after each change. Form_Load sets up and loads the detail
 * sheet. Form_FirstShow then loads the selected list before the available one, because the
 * available read uses the year that the selected read fixed.
 */
#include "common/chooser/PersonChooserWindow.h"

#include "common/DataRoutine.h"
#include "common/QenExportGrid.h"
#include "common/SessionState.h"
#include "common/WindowControls.h"
#include "common/SaveRoutine.h"
#include "common/frm2012PrintGrids.h"
#include "common/modExtendedMsgBox.h"
#include "common/chooser/MembersSection.h"
#include "platform/grid/GridSheet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chooser {
namespace {
constexpr int WindowWidth = 11370;
constexpr int WindowHeight = 8160;
constexpr int ListWidth = 4335;
constexpr int ListGap = 360;

QPushButton* commandButton(const QString& name, const QString& caption, int widthTwips, int heightTwips)
{
    QPushButton* button = CommandButton(name, caption);
    SetTwipsSize(button, widthTwips, heightTwips);
    return button;
}

QListWidget* namedList(const QString& name)
{
    QListWidget* list = new QListWidget();
    list->setObjectName(name);
    // Single selection: each move works on one highlighted row.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// The caption of a list with its counter right-aligned above the list.
QHBoxLayout* listHeading(QLabel* caption, QLabel* counter)
{
    auto* heading = new QHBoxLayout;
    heading->addWidget(caption);
    heading->addStretch();
    counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counter->setMinimumWidth(grid::pixelsFromTwips(645));
    heading->addWidget(counter);
    return heading;
}

// A current item that is not also selected counts as no highlight, giving -1.
int highlightedRow(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item != nullptr && item->isSelected() ? list->row(item) : -1;
}

void fillList(QListWidget* list, const std::vector<Entry>& entries, int highlight)
{
    // Clearing first makes the widget rows match the entries index for index, which the key loop
    // relies on.
    list->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const Entry& entry : entries)
        texts << entry.text;
    // One insertion for the whole list; the keys are data that no view
    // shows, so they are set without a change notice for every item.
    list->addItems(texts);
    const QSignalBlocker quiet(list->model());
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setData(Qt::UserRole, entries[static_cast<std::size_t>(row)].key);
    // Any negative highlight is passed on as -1, leaving no current row.
    if (highlight >= 0)
        list->setCurrentRow(highlight);
    else
        list->setCurrentRow(-1);
}
}  // namespace

PersonChooserWindow::PersonChooserWindow(PersonChooserConfig config, QWidget* parent)
    : RecordWindow(parent), m_config(std::move(config)), m_store(m_config.persons, m_config.choices)
{
    setObjectName(m_config.windowName);
    buildControls();
    trackEdits(cmdSave);
}

PersonChooserWindow::~PersonChooserWindow() = default;

void PersonChooserWindow::buildControls()
{
    const PersonChooserConfig::Names& names = m_config.names;
    const PersonChooserConfig::Texts& texts = m_config.texts;

    frameDetails = new QGroupBox(texts.detailFrameTitle, this);
    frameDetails->setObjectName(names.detailFrame);
    gridDetails = new grid::GridSheet(frameDetails);
    gridDetails->setObjectName(names.detailGrid);
    // The disabled frame keeps the sheet from focus and input; the sheet
    // itself is still drawn as on an enabled window, not greyed.
    QPalette palette = gridDetails->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Disabled, colourRole, palette.color(QPalette::Active, colourRole));
    }
    gridDetails->setPalette(palette);
    // setUp must run before the height sum below, since it sets the row heights and grows rows to
    // fit wrapped labels.
    m_config.detailSheet->setUp(*gridDetails);
    int sheetHeight = 0;
    // Sums rows 0 to rowCount inclusive, so the fixed height fits the sheet's own rows; rows
    // appended for output fall outside it.
    for (int row = 0; row <= m_config.detailSheet->rowCount(); ++row)
        sheetHeight += gridDetails->RowHeight(row);
    gridDetails->setFixedHeight(grid::pixelsFromTwips(sheetHeight) + 4);
    auto* detailLayout = new QVBoxLayout(frameDetails);
    detailLayout->addWidget(gridDetails);

    frameLists = new QGroupBox(this);
    frameLists->setObjectName(names.listsFrame);
    lblAvailable = NamedLabel(names.availableCaption, texts.availableLabel);
    // The counters start at 0 and the move buttons start disabled until showCounts runs after the
    // first load.
    lblCountAvailable = NamedLabel(u"lblCountAvailable"_s, u"0"_s);
    lstAvailable = namedList(names.availableList);
    lblSelected = NamedLabel(names.selectedCaption, texts.selectedLabel);
    lblCountSelected = NamedLabel(u"lblCountSelected"_s, u"0"_s);
    lstSelected = namedList(names.selectedList);
    lblCurrentYear2 = NamedLabel(u"lblCurrentYear2"_s, u" Year: "_s, true);
    lblCurrentYear = NamedLabel(u"lblCurrentYear"_s, QString(), true);
    cmdSelect = commandButton(u"cmdSelect"_s, u">"_s, 735, 615);
    cmdDeselect = commandButton(u"cmdDeselect"_s, u"<"_s, 735, 615);
    cmdSelect->setEnabled(false);
    cmdDeselect->setEnabled(false);

    auto* year = new QVBoxLayout;
    year->addWidget(lblCurrentYear2, 0, Qt::AlignHCenter);
    year->addWidget(lblCurrentYear, 0, Qt::AlignHCenter);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(cmdSelect);
    moves->addSpacing(grid::pixelsFromTwips(120));
    moves->addWidget(cmdDeselect);
    moves->addStretch();

    auto* lists = new QGridLayout(frameLists);
    lists->setHorizontalSpacing(grid::pixelsFromTwips(ListGap));
    lists->addLayout(listHeading(lblAvailable, lblCountAvailable), 0, 0);
    lists->addLayout(year, 0, 1);
    lists->addLayout(listHeading(lblSelected, lblCountSelected), 0, 2);
    lists->addWidget(lstAvailable, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(lstSelected, 1, 2);
    lists->setRowStretch(1, 1);
    // When the lists share the width, columns 0 and 2 stretch equally; otherwise the lists keep a
    // fixed width and the empty column 3 takes the spare width, holding them at the left.
    if (m_config.listsShareWidth) {
        lists->setColumnStretch(0, 1);
        lists->setColumnStretch(2, 1);
    } else {
        lstAvailable->setFixedWidth(grid::pixelsFromTwips(ListWidth));
        lstSelected->setFixedWidth(grid::pixelsFromTwips(ListWidth));
        lists->setColumnStretch(3, 1);
    }

    frameControls = new QGroupBox(this);
    frameControls->setObjectName(u"frameControls"_s);
    frameControls->setFixedHeight(grid::pixelsFromTwips(720));
    cmdSave = commandButton(u"cmdSave"_s, u"Save"_s, 1095, 350);
    cmdExport = commandButton(u"cmdExport"_s, u"Export (Excel)"_s, 1245, 350);
    cmdPrint = commandButton(u"cmdPrint"_s, u"Print"_s, 1095, 350);
    cmdDone = commandButton(u"cmdDone"_s, u"Done"_s, 1095, 350);
    auto* buttons = new QHBoxLayout(frameControls);
    buttons->setSpacing(grid::pixelsFromTwips(120));
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    // The layout's own spacing of 120 twips adds to this, giving about 240 twips between Save and
    // Export against 120 between the other buttons.
    buttons->addSpacing(grid::pixelsFromTwips(240) - grid::pixelsFromTwips(120));
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdDone);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(TwipsMargins(120, 60, 180, 60));
    window->setSpacing(0);
    window->addWidget(frameDetails);
    window->addSpacing(grid::pixelsFromTwips(30));
    window->addWidget(frameLists, 1);
    window->addSpacing(grid::pixelsFromTwips(45));
    window->addWidget(frameControls);

    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdDeselect, &QPushButton::clicked, this, [this] { cmdDeselect_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
}

void PersonChooserWindow::Form_FirstShow()
{
    // Without the stored choice in the selected list a save would delete
    // it, and without the available list the window would offer a choice it
    // never read: after the error report the window closes.
    if (!LoadSelected() || !LoadAvailable())
        closeWindow();
}

bool PersonChooserWindow::Form_Load()
{
    // Stays false unless the routine reaches LoadDetails, so the caller sees a failed setup as a
    // failed load.
    bool loaded = false;
    RunRoutine(m_config.windowName, u"Form Load Routine"_s, [this, &loaded] {
        setWindowTitle(m_config.caption);
        resize(grid::pixelsFromTwips(WindowWidth), grid::pixelsFromTwips(WindowHeight));
        frameDetails->setEnabled(false);

        gridDetails->setPrintInColour(true);
        gridDetails->setPrintUsedAreaOnly(false);
        gridDetails->setPrintJobName(m_config.caption);
        gridDetails->setBlockMode(false);
        gridDetails->setCursorCol(-1);
        gridDetails->setCursorRow(-1);
        gridDetails->setCellLocked(true);
        gridDetails->setProtect(true);
        gridDetails->setEditModeFlag(true);
        gridDetails->setGridLineColour(grid::fromWindowsColour(0xFFFFFF));

        lblCurrentYear->setText(gCurrentYear);
        // The value cells are blanked and the unsaved marker is reset before the record is read
        // into them.
        ClearDetails();
        loaded = LoadDetails();
    });
    return loaded;
}

void PersonChooserWindow::ClearDetails()
{
    unsaved().markSaved();
    m_config.detailSheet->clear(*gridDetails);
}

bool PersonChooserWindow::LoadDetails()
{
    bool loaded = false;
    RunDataRoutine(m_config.windowName, m_config.detailSheet->loadRoutineLabel(), [this, &loaded](db::Connection& db) {
        loaded = m_config.detailSheet->load(db, *gridDetails, recordID());
    });
    return loaded;
}

bool PersonChooserWindow::LoadSelected()
{
    // The list is emptied before the read, so a failed read leaves it empty; the lists and
    // counters are shown whether or not the read succeeded.
    m_lists.setSelected({});
    const bool loaded = RunDataRoutine(m_config.windowName, m_config.labels.loadSelected, [this](db::Connection& db) {
        // The lists and the save keep to the year the lists were read in,
        // though the calendar turns over while the window is open.
        m_year = SystemYear();
        m_lists.setSelected(m_store.selected(db, recordID(), m_year));
    });
    showLists(-1, -1);
    showCounts();
    return loaded;
}

bool PersonChooserWindow::LoadAvailable()
{
    m_lists.setAvailable({});
    const bool loaded = RunDataRoutine(m_config.windowName, m_config.labels.loadAvailable, [this](db::Connection& db) {
        // Without a candidates function, the empty condition offers every current person not
        // already stored for the record and year.
        const SqlCondition candidates = m_config.candidates ? m_config.candidates(db, recordID()) : SqlCondition{};
        m_lists.setAvailable(m_store.available(db, recordID(), m_year, candidates));
    });
    showLists(-1, -1);
    showCounts();
    return loaded;
}

void PersonChooserWindow::showCounts()
{
    const auto available = static_cast<int>(m_lists.available().size());
    const auto selected = static_cast<int>(m_lists.selected().size());
    lblCountAvailable->setText(QString::number(available));
    lblCountSelected->setText(QString::number(selected));
    // Select stays enabled while someone is chosen, so a full list is reported by the
    // TooManyChosen message rather than by a disabled button.
    cmdSelect->setEnabled(available > 0);
    cmdDeselect->setEnabled(selected > 0);
}

void PersonChooserWindow::showLists(int availableHighlight, int selectedHighlight)
{
    // Refilling both lists sets each highlight to the row given, with -1 for none.
    fillList(lstAvailable, m_lists.available(), availableHighlight);
    fillList(lstSelected, m_lists.selected(), selectedHighlight);
}

void PersonChooserWindow::cmdSelect_Click()
{
    int newRow = -1;
    switch (m_lists.select(highlightedRow(lstAvailable), newRow)) {
    case ChooserLists::SelectResult::TooManyChosen:
        UserMessage(m_config.texts.tooManyChosen);
        return;
    case ChooserLists::SelectResult::NothingHighlighted:
        return;
    case ChooserLists::SelectResult::Moved:
        // The moved entry is highlighted at its sorted row in the selected list, and the available
        // list loses its highlight.
        showLists(-1, newRow);
        unsaved().markUnsaved();
        showCounts();
        return;
    }
}

void PersonChooserWindow::cmdDeselect_Click()
{
    const int row = highlightedRow(lstSelected);
    switch (m_lists.deselectKind(row)) {
    case ChooserLists::DeselectKind::NothingHighlighted:
        return;
    case ChooserLists::DeselectKind::DropArchived:
        // Declining the question leaves the lists and the unsaved marker untouched.
        if (!UserQuestion(m_config.texts.archivedQuestion))
            return;
        m_lists.deselect(row);
        // An archived person is dropped rather than moved, so the available list keeps whatever it
        // had highlighted.
        showLists(highlightedRow(lstAvailable), -1);
        break;
    case ChooserLists::DeselectKind::MoveBack:
        // deselect returns the entry's new row in the available list, which becomes its highlight.
        showLists(m_lists.deselect(row), -1);
        break;
    }
    unsaved().markUnsaved();
    showCounts();
}

void PersonChooserWindow::cmdSave_Click()
{
    // A failed save leaves the stored rows as they were: the marker stays
    // and nothing new is announced.
    if (!SaveMembers())
        return;
    unsaved().markSaved();
    // saved() is emitted only after a successful save, once the marker is cleared.
    Q_EMIT saved();
}

bool PersonChooserWindow::SaveMembers()
{
    return RunSaveRoutine(m_config.windowName, m_config.labels.save, [this](db::Connection& db) {
        // The keys go in selected-list order; the store checks against the choice it read in
        // LoadSelected and refuses if another user changed it since.
        return m_store.save(db, recordID(), m_year, m_lists.selectedKeys());
    });
}

void PersonChooserWindow::gridSetBorders(bool remove)
{
    RunRoutine(m_config.windowName, u"gridSetBorders Routine"_s, [this, remove] {
        // Print and export call this with false before output, which appends the members section,
        // and with true afterwards, which cuts the sheet back to its own rows.
        if (remove) {
            RemoveMembersSection(*gridDetails, m_config.detailSheet->rowCount());
        } else {
            // The count in the title is the selected counter's text, which showCounts keeps equal
            // to the selected list's size.
            const QString title =
                MembersSectionTitle(gCurrentYear, m_config.texts.sectionWord, lblCountSelected->text());
            AppendMembersSection(*gridDetails, title, m_lists.selectedTexts());
        }
    });
}

void PersonChooserWindow::cmdPrint_Click()
{
    // Output is refused while there are unsaved moves, so the members section only shows a choice
    // with no pending edits.
    if (unsaved().refuseWhileUnsaved())
        return;
    RunRoutine(m_config.windowName, u"Print Routine"_s, [this] {
        PrintGridWithStandardOptions(*gridDetails, m_config.texts.printTitle, false, this,
                                     [this](bool remove) { gridSetBorders(remove); });
    });
}

void PersonChooserWindow::cmdExport_Click()
{
    if (unsaved().refuseWhileUnsaved())
        return;
    // The export title is the prefix, the record's key and ")": record 42 gives the prefix
    // followed by "42)".
    ExportGridWithStandardOptions(*gridDetails, m_config.texts.exportTitlePrefix + QString::number(recordID()) + u")"_s,
                                  m_config.texts.exportSheetName, [this](bool remove) { gridSetBorders(remove); });
}

void PersonChooserWindow::cmdDone_Click() { close(); }

}  // namespace chooser
