/*
 * Builds a school's summative score sheet in one grid. Form_Load lays out the header, a hidden
 * template row and the totals row, then fills in the school's details. The educator rows are read
 * only when the window is first shown. Each educator row is a copy of the template, inserted ahead
 * of the totals row, and totalsRow is defined as the grid's last row. After the rows are placed,
 * the code sets the totals formulas, then row heights, then the widths of the number columns, and
 * finally the window width, in that order. Print and Export hand over the grid with its borders.
 */
#include "appraisal/scoresheets/frmTelvo_SummativeScoreSheet.h"

#include "appraisal/SheetPalette.h"
#include "appraisal/register/EducatorWindows.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/register/SessionUser.h"
#include "common/DataRoutine.h"
#include "common/EditedSheetOptions.h"
#include "common/LeadingNumber.h"
#include "common/PaperLayout.h"
#include "common/QenExportGrid.h"
#include "common/RecordCommands.h"
#include "common/SessionState.h"
#include "common/SignInNotice.h"
#include "common/WindowBusy.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"
#include "common/frm2012PrintGrids.h"
#include "common/modExtendedMsgBox.h"
#include "platform/clock/Clock.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"

#include <QGridLayout>
#include <QHash>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace scoresheets {
namespace {

using Sheet = frmTelvo_SummativeScoreSheet;

const QString WindowName = u"frmTelvo_SummativeScoreSheet"_s;
const QString Caption = u"Telvo Instrument - School Summative Score Sheet"_s;

constexpr int HeadingRow1 = 5;
constexpr int HeadingRow2 = 6;
// Column of the last standard; the score columns run contiguously from FirstScoreCol.
constexpr int LastScoreCol = Sheet::FirstScoreCol + SummativeStandards - 1;  // K
constexpr int LastCol = Sheet::ColCount;                                     // V
// Least height of a placed educator row; it is above the template's 800, so every placed row is
// raised to at least this.
constexpr int MinEducatorRowHeight = 1000;
// One width per column, indexed by column minus one; the hidden IdCol gets 0. fitNumberColumns
// widens columns but never makes them narrower than these.
constexpr std::array<int, Sheet::ColCount> ColWidths = {480, 945, 1600, 570, 360, 360, 360, 360,  360, 360, 360,
                                                        520, 525, 525,  1105, 0,  600, 1105, 480, 480, 525, 480};

const QColor FirstLabelColour(255, 169, 128);
const QColor LabelColour = sheet_palette::ScoreLabel();
const QColor NeedsHeadingColour(255, 191, 128);
const QColor TotalColour(0, 202, 0);
const QColor PostLevelColour(255, 255, 128);
const QColor NeedsColour(242, 255, 255);

// Sets the text in the top-left cell and merges only when the span is wider or taller than one
// cell, so a 1-by-1 call just sets text.
void text(grid::GridSheet& grid, int col, int row, int cols, int rows, const QString& value)
{
    grid.SetCellText(col, row, value);
    if (cols > 1 || rows > 1)
        grid.MergeCells(col, row, cols, rows);
}

// Makes the block numeric, from 0 up to maximum, shown with two decimals.
void numberCells(grid::GridSheet& grid, int col, int row, int col2, int row2, double maximum)
{
    grid::CellBlock cells(grid, col, row, col2, row2);
    cells->setCellType(grid::CellKind::Number);
    cells->setCellNumberRange(0, maximum);
    cells->setCellDecimals(2);
}

}  // namespace

frmTelvo_SummativeScoreSheet::frmTelvo_SummativeScoreSheet(QWidget* parent) : RecordWindow(parent)
{
    setObjectName(WindowName);
    buildControls();
    connect(&SignInNotice::instance(), &SignInNotice::userSignedIn, this, [this] { close(); });
}

frmTelvo_SummativeScoreSheet::~frmTelvo_SummativeScoreSheet() = default;

// With no educators this is FirstEducatorRow (8), where setupTotalsRow built the totals; each
// inserted educator row moves it down by one.
int frmTelvo_SummativeScoreSheet::totalsRow() const { return gridSchoolSummary->RowCount(); }

void frmTelvo_SummativeScoreSheet::buildControls()
{
    frameGrid = Named(new QGroupBox(this), u"frameGrid"_s);
    gridSchoolSummary = Named(new grid::GridSheet(frameGrid), u"gridSchoolSummary"_s);
    imgJob = Named(new QFrame(frameGrid), u"imgJob"_s);
    imgJob->setFrameShape(QFrame::Box);
    imgJob->setFixedSize(grid::pixelsFromTwips(5415), grid::pixelsFromTwips(1575));
    lblJob1 = NamedLabel(u"lblJob1"_s, u"...Please wait, loading data...."_s, true);
    lblJob2 = NamedLabel(u"lblJob2"_s, u"...Please wait, loading data...."_s);
    auto* job = new QVBoxLayout(imgJob);
    job->addWidget(lblJob1, 0, Qt::AlignCenter);
    job->addWidget(lblJob2, 0, Qt::AlignCenter);
    imgJob->setVisible(false);
    auto* sheet = new QGridLayout(frameGrid);
    sheet->setContentsMargins(TwipsMargins(120, 180, 120, 135));
    sheet->addWidget(gridSchoolSummary, 0, 0);
    // The wait panel shares the grid's layout cell, centred over it, and starts hidden; getScores
    // hands it to WindowBusy while the rows are read.
    sheet->addWidget(imgJob, 0, 0, Qt::AlignCenter);

    frameControls = Named(new QGroupBox(this), u"frameControls"_s);
    cmdExport = RecordCommandButton(u"cmdExport"_s, u"Export (Excel)"_s);
    cmdPrint = RecordCommandButton(u"cmdPrint"_s, u"Print"_s);
    cmdDone = RecordCommandButton(u"cmdDone"_s, u"Done"_s);
    auto* buttons = new QHBoxLayout(frameControls);
    buttons->setContentsMargins(TwipsMargins(120, 240, 180, 120));
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    buttons->addSpacing(grid::pixelsFromTwips(120));
    buttons->addWidget(cmdPrint);
    buttons->addSpacing(grid::pixelsFromTwips(240));
    buttons->addWidget(cmdDone);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(TwipsMargins(120, 120, 180, 45));
    window->setSpacing(grid::pixelsFromTwips(45));
    window->addWidget(frameGrid, 1);
    window->addWidget(frameControls);

    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { close(); });
    // A number typed as a need counts in the totals, which may need more room.
    connect(gridSchoolSummary, &grid::GridSheet::Change, this, [this] { fitNumberColumns(); });
}

bool frmTelvo_SummativeScoreSheet::Form_Load()
{
    setWindowTitle(Caption);
    resize(grid::pixelsFromTwips(13290), grid::pixelsFromTwips(9180));
    // getSchoolData writes into header cells that SetupGrids merges and colours, so the grid must
    // be set up first.
    SetupGrids();
    if (getSchoolData())
        return true;
    // Shown modeless, a sheet that cannot load goes at once rather than
    // waiting, hidden, for the next opening.
    closeWindow();
    return false;
}

// Educator rows are read when the window is first shown, not during Form_Load.
void frmTelvo_SummativeScoreSheet::Form_FirstShow() { getScores(); }

void frmTelvo_SummativeScoreSheet::SetupGrids()
{
    grid::GridSheet& grid = *gridSchoolSummary;
    grid.setColCount(ColCount);
    grid.setRowCount(FirstEducatorRow);
    grid.setShowColHeaders(false);
    grid.setShowRowHeaders(false);
    grid.setPrintGridLines(false);
    // Both scroll bars: the columns grow to show their totals whole, and on
    // a narrow screen the last of them must stay within reach.
    ApplyEditedSheetOptions(grid, Caption, grid::BothScrollBars);
    {
        grid::CellBlock all(grid, -1, -1, -1, -1);
        // Every cell starts as locked static text; setupTemplateRow unlocks only the needs cell,
        // which copies of the template then carry.
        all->setCellType(grid::CellKind::StaticText);
        all->setCellLocked(true);
    }
    for (int col = 1; col <= ColCount; ++col)
        grid.setColWidth(col, ColWidths[size_t(col - 1)]);
    // IdCol holds each educator's id as text; with width 0 and hidden it never appears.
    grid.setColHidden(IdCol, true);

    setupHeader();
    setupTemplateRow();
    setupTotalsRow();

    // Solid borders cover the header, headings, template and totals rows; the template's borders
    // are then redrawn dotted.
    grid.SetCellBorders(1, 1, ColCount, FirstEducatorRow, grid::Side::All, sheet_palette::Border(),
                        grid::BorderStyle::Solid);
    // Educator rows are copies of the template and start dotted.
    grid.SetCellBorders(1, TemplateRow, ColCount, TemplateRow, grid::Side::All, sheet_palette::Border(),
                        grid::BorderStyle::Dot);
    grid.ClearRange(1, TemplateRow, ColCount, TemplateRow, true);
    // Hidden, the template is only a source for copies; its cleared, dotted cells are what each
    // educator row starts from.
    grid.setRowHidden(TemplateRow, true);
}

void frmTelvo_SummativeScoreSheet::setupHeader()
{
    grid::GridSheet& grid = *gridSchoolSummary;
    // All header and heading rows get the label colour first; the value cells below are then
    // turned white and column 1 gets its own colour.
    grid::SetBlockBackColour(grid, 1, 1, LastCol, HeadingRow2, LabelColour);
    text(grid, 1, 1, 2, 1, u"School:"_s);
    text(grid, 3, 1, 15, 1, QString());
    text(grid, 18, 1, 1, 1, u"Date:"_s);
    text(grid, 19, 1, 2, 1, QString());
    text(grid, 21, 1, 1, 1, u"Year:"_s);
    text(grid, 1, 2, 2, 1, u"District:"_s);
    text(grid, 3, 2, 4, 1, QString());
    text(grid, 7, 2, 4, 1, u"Circuit:"_s);
    text(grid, 11, 2, 7, 1, QString());
    text(grid, 18, 2, 1, 1, u"EMIS:"_s);
    text(grid, 19, 2, 4, 1, QString());
    text(grid, 1, 3, 2, 1, u"Principal:"_s);
    text(grid, 3, 3, 4, 1, QString());
    text(grid, 7, 3, 4, 1, u"Cell:"_s);
    text(grid, 11, 3, 6, 1, QString());
    text(grid, 17, 3, 2, 1, u"School Tel:"_s);
    text(grid, 19, 3, 4, 1, QString());
    text(grid, 1, 4, 2, 1, u"Email:"_s);
    text(grid, 3, 4, 4, 1, QString());
    text(grid, 7, 4, 12, 1, u"Number of Educators paid by Department:"_s);
    text(grid, 19, 4, 4, 1, QString());
    {
        // A count, which a spreadsheet adds up.
        grid::CellBlock paid(grid, 19, 4, 19, 4);
        paid->setCellType(grid::CellKind::Number);
        paid->setCellDecimals(0);
    }
    grid::SetBlockHAlign(grid, 1, 1, LastCol, 4, grid::HAlign::Right);
    // The value cells: white and left-aligned against the right-aligned labels. {22,1}, the year,
    // is not merged by setupHeader, but getSchoolData fills it.
    for (const auto& [col, row] : {std::pair{3, 1}, {19, 1}, {22, 1}, {3, 2}, {11, 2}, {19, 2}, {3, 3}, {11, 3},
                                   {19, 3}, {3, 4}, {19, 4}}) {
        grid::SetBlockBackColour(grid, col, row, col, row, Qt::white);
        grid::SetBlockHAlign(grid, col, row, col, row, grid::HAlign::Left);
    }
    for (int row = 1; row <= 4; ++row)
        grid::SetBlockBackColour(grid, 1, row, 1, row, FirstLabelColour);

    text(grid, 1, HeadingRow1, 3, 1, QString());
    text(grid, 4, HeadingRow1, 1, 2, u"Post\nLevel"_s);
    text(grid, 5, HeadingRow1, 13, 1, QString());
    text(grid, PostCol, HeadingRow1, 1, 2, u"Disignation"_s);
    text(grid, PermanentCol, HeadingRow1, 4, 1, u"Status of Educator"_s);
    text(grid, 1, HeadingRow2, 1, 1, u"No"_s);
    text(grid, 2, HeadingRow2, 1, 1, u"Persal"_s);
    text(grid, 3, HeadingRow2, 1, 1, u" Surname & Initials"_s);
    // Standard numbers 1 up to SummativeStandards head the score columns from E onward.
    for (int standard = 1; standard <= SummativeStandards; ++standard)
        text(grid, FirstScoreCol + standard - 1, HeadingRow2, 1, 1, QString::number(standard));
    text(grid, NeedsCol, HeadingRow2, 4, 1, u"Identified Developmemt Needs"_s);
    text(grid, TotalCol, HeadingRow2, 1, 1, u"Total"_s);
    for (const auto& [col, heading] : {std::pair{PermanentCol, u"Perm"_s}, {PermanentCol + 1, u"Temp"_s},
                                       {PermanentCol + 2, u"Sub"_s}, {PermanentCol + 3, u"Sec"_s}})
        text(grid, col, HeadingRow2, 1, 1, heading);
    {
        grid::CellBlock postLevel(grid, 4, HeadingRow1, 4, HeadingRow1);
        postLevel->setCellMultiLine(true);
    }
    grid::SetBlockHAlign(grid, 1, HeadingRow1, LastCol, HeadingRow2, grid::HAlign::Centre);
    grid::SetBlockHAlign(grid, 3, HeadingRow2, 3, HeadingRow2, grid::HAlign::Left);
    grid::SetBlockHAlign(grid, NeedsCol, HeadingRow2, NeedsCol, HeadingRow2, grid::HAlign::Left);
    grid::SetBlockBackColour(grid, NeedsCol, HeadingRow2, NeedsCol + 3, HeadingRow2, NeedsHeadingColour);
}

void frmTelvo_SummativeScoreSheet::setupTemplateRow()
{
    grid::GridSheet& grid = *gridSchoolSummary;
    const int row = TemplateRow;
    // Copies start at 800; fitEducatorRows then raises each placed row to at least
    // MinEducatorRowHeight.
    grid.setRowHeight(row, 800);
    {
        grid::CellBlock name(grid, 3, row, 3, row);
        name->setCellMultiLine(true);
        name->setCellMaxLength(1000);
    }
    grid::SetBlockBackColour(grid, 4, row, 4, row, PostLevelColour);
    numberCells(grid, FirstScoreCol, row, LastScoreCol, row, 99999999);
    // The needs cell is merged across four columns (L to O) and is the only cell on the sheet a
    // user can edit; its edits fire Change, which refits the number columns.
    text(grid, NeedsCol, row, 4, 1, QString());
    {
        grid::CellBlock needs(grid, NeedsCol, row, NeedsCol, row);
        needs->setCellType(grid::CellKind::EditText);
        needs->setCellMultiLine(true);
        needs->setCellMaxLength(500);
        needs->setCellLocked(false);
        needs->setCellBackColour(NeedsColour);
    }
    numberCells(grid, TotalCol, row, TotalCol, row, 9999999);
    {
        grid::CellBlock total(grid, TotalCol, row, TotalCol, row);
        total->setCellBackColour(TotalColour);
        // With # read as the cell's own row, this one formula serves every copied row, so each
        // educator row totals its own columns E to P.
        total->setCellFormula(u"sum(E#:P#)"_s);
    }
    grid::SetBlockHAlign(grid, PostCol, row, LastCol, row, grid::HAlign::Centre);
    {
        grid::CellBlock post(grid, PostCol, row, PostCol, row);
        post->setCellMultiLine(true);
    }
}

void frmTelvo_SummativeScoreSheet::setupTotalsRow()
{
    grid::GridSheet& grid = *gridSchoolSummary;
    // Built at FirstEducatorRow, which is the grid's last row before any educator rows are
    // inserted.
    const int row = FirstEducatorRow;
    grid.setRowHeight(row, 285);
    text(grid, 1, row, 4, 1, u" TOTAL (For Balance purposes):"_s);
    grid::SetBlockBackColour(grid, 1, row, 4, row, LabelColour);
    grid::SetBlockHAlign(grid, 1, row, 4, row, grid::HAlign::Right);
    // Every column from E through the total column Q is made numeric, because placeTotals puts a
    // sum formula in each.
    numberCells(grid, FirstScoreCol, row, TotalCol, row, 9999999);
    grid::SetBlockBackColour(grid, TotalCol, row, TotalCol, row, TotalColour);
    grid::SetBlockBackColour(grid, PostCol, row, PostCol, row, LabelColour);
    // The status columns S to V hold counts of appointments.
    numberCells(grid, PermanentCol, row, LastCol, row, 9999999);
}

bool frmTelvo_SummativeScoreSheet::getSchoolData()
{
    std::optional<SummativeSchool> school;
    if (!RunDataRoutine(WindowName, u"getSchoolData Routine"_s,
                        [&school](db::Connection& db) { school = ReadSummativeSchool(db); }))
        return false;
    if (!school) {
        UserMessage(u"Error Loading School Info"_s);
        return false;
    }
    grid::GridSheet& grid = *gridSchoolSummary;
    grid.SetCellText(3, 1, school->schoolName);
    // Date cell: today's date from the app clock, written as year/month/day.
    grid.SetCellText(19, 1, appclock::today().toString(u"yyyy/MM/dd"_s));
    grid.SetCellText(22, 1, gCurrentYear);
    grid.SetCellText(3, 2, school->district);
    grid.SetCellText(11, 2, school->circuit);
    grid.SetCellText(19, 2, school->emisCode);
    grid.SetCellText(19, 3, school->telephone);
    // Without a principal, the principal's name, cell and email stay empty; an acting principal
    // only changes the label.
    if (school->principal) {
        if (school->principal->acting)
            grid.SetCellText(1, 3, u"Principal (Acting):"_s);
        grid.SetCellText(3, 3, school->principal->name);
        grid.SetCellText(11, 3, school->principal->cell);
        grid.SetCellText(3, 4, school->principal->email);
    }
    grid.SetCellText(19, 4, QString::number(school->paidByDepartment));
    return true;
}

void frmTelvo_SummativeScoreSheet::getScores()
{
    // The busy state lasts as long as this scoped object, to the end of getScores, so it covers
    // the read and all the fitting.
    const WindowBusy busy(frameGrid, frameControls, gridSchoolSummary, imgJob);
    // After a failed read, reported, the sheet shows the school's details and
    // no rows.
    std::vector<SummativeEducator> educators;
    RunDataRoutine(WindowName, u"getScores Routine"_s, [&educators](db::Connection& db) {
        // The signed-in user's own educator id comes from the leading number of gUserID; the role
        // filter's scope and that id narrow which educators are read.
        const SignedInUser user = SessionUser(UserOwnEducator(LeadingNumber(gUserID)));
        educators = ReadSummativeEducators(db, CurrentDataYear(), RoleFilter(user).scope, user.ownEducatorId);
    });
    // Order matters: placeTotals needs the rows in place, fitEducatorRows measures after the
    // formulas exist, fitNumberColumns reads the totals, and widenToSheet uses the final widths.
    placeEducators(educators);
    placeTotals(static_cast<int>(educators.size()), CountAppointments(educators));
    fitEducatorRows();
    fitNumberColumns();
    widenToSheet();
}

void frmTelvo_SummativeScoreSheet::placeEducators(const std::vector<SummativeEducator>& educators)
{
    grid::GridSheet& grid = *gridSchoolSummary;
    const int count = static_cast<int>(educators.size());
    // With no educators, nothing is inserted and the totals stay on row 8.
    if (count == 0)
        return;
    grid.setRowCount(FirstEducatorRow + count);
    // The count is raised first, then the rows are inserted ahead of the totals row, so the
    // educator rows sit between the template and the totals.
    grid.InsertRows(FirstEducatorRow, count);
    // Copied in doubling blocks: a few copies of the template make any
    // number of rows.
    grid.CopyCells(1, TemplateRow, ColCount, TemplateRow, 1, FirstEducatorRow);
    // Example with 5 educators: the first copy fills row 8; then blocks of 1, 2 and 1 fill row 9,
    // rows 10 to 11 and row 12, and copied ends at 5.
    for (int copied = 1; copied < count;) {
        const int block = std::min(copied, count - copied);
        grid.CopyCells(1, FirstEducatorRow, ColCount, FirstEducatorRow + block - 1, 1, FirstEducatorRow + copied);
        copied += block;
    }
    int row = FirstEducatorRow;
    for (const SummativeEducator& educator : educators) {
        grid.setRowData(row, educator.edId);
        // Running number: row 8, the first educator, shows 1.
        grid.SetCellText(1, row, QString::number(row - TemplateRow));
        grid.SetCellText(2, row, educator.persalNumber);
        grid.SetCellText(3, row, educator.name);
        grid.SetCellText(4, row, educator.postLevel);
        for (int standard = 0; standard < SummativeStandards; ++standard)
            grid.SetCellText(FirstScoreCol + standard, row, educator.scores[static_cast<std::size_t>(standard)]);
        // The id goes in twice, as row data and as text in the hidden IdCol, where it is written
        // with a leading space.
        grid.SetCellText(IdCol, row, u" "_s + QString::number(educator.edId));
        grid.SetCellText(PostCol, row, educator.post);
        // Only one status column gets a mark; an educator with Appointment::None leaves all three
        // empty.
        switch (educator.appointment) {
        case Appointment::Permanent:
            grid.SetCellText(PermanentCol, row, u"P"_s);
            break;
        case Appointment::Temporary:
            grid.SetCellText(PermanentCol + 1, row, u"T"_s);
            break;
        case Appointment::Substitute:
            grid.SetCellText(PermanentCol + 2, row, u"S"_s);
            break;
        case Appointment::None:
            break;
        }
        ++row;
    }
}

void frmTelvo_SummativeScoreSheet::fitEducatorRows()
{
    // The name and the post are the texts of a row that wrap; the others are
    // short or empty. Most names and posts are a few words, which the least
    // height holds: only a text that may need more is measured. Measured
    // after the totals are placed: the first measure works out every formula
    // of the sheet, once. A school has few posts, each measured once.
    grid::GridSheet& grid = *gridSchoolSummary;
    // The caller sets the row and this sets the column; text that fits in the least height skips
    // the measuring of its full height.
    auto neededHeight = [&grid](int col) {
        grid.setCursorCol(col);
        return grid.CellTextFitsHeight(MinEducatorRowHeight) ? MinEducatorRowHeight : grid.CellTextHeight();
    };
    // Rows that share a post's text reuse one measurement; for example, ten rows all with the same
    // post measure it once.
    QHash<QString, int> postHeights;
    for (int row = FirstEducatorRow; row < totalsRow(); ++row) {
        grid.setCursorRow(row);
        const int height = std::max(MinEducatorRowHeight, neededHeight(3));
        const QString post = grid.GetCellText(PostCol, row);
        auto measured = postHeights.constFind(post);
        if (measured == postHeights.constEnd())
            measured = postHeights.insert(post, neededHeight(PostCol));
        // A row takes the largest of the least height, the name's height and the post's height.
        grid.setRowHeight(row, std::max(height, *measured));
    }
}

void frmTelvo_SummativeScoreSheet::widenToSheet()
{
    // The window grows with the columns, as far as the screen allows.
    int sheetTwips = 0;
    // Adds up the widths of the visible columns only, so the hidden IdCol adds nothing.
    for (int col = 1; col <= ColCount; ++col)
        if (!gridSchoolSummary->ColHidden(col))
            sheetTwips += gridSchoolSummary->ColWidth(col);
    // A pixel a column for the rounding of each column's width.
    const int missing = grid::pixelsFromTwips(sheetTwips) + ColCount - gridSchoolSummary->view()->viewport()->width();
    if (missing <= 0)
        return;
    // Limited to the room on the screen, and never narrower than the window already is.
    const int wanted = std::min(width() + missing, ScreenRoom(*this).width());
    resize(std::max(width(), wanted), height());
}

void frmTelvo_SummativeScoreSheet::fitNumberColumns()
{
    // The totals are the widest numbers of their columns; a column grows to
    // show its total whole, with its decimals.
    grid::GridSheet& grid = *gridSchoolSummary;
    grid.setCursorRow(totalsRow());
    // Covers columns E through U, skipping the hidden IdCol and the text column R; each is
    // measured at its total.
    for (int col = FirstScoreCol; col <= PermanentCol + 2; ++col) {
        if (col == IdCol || col == PostCol)
            continue;
        grid.setCursorCol(col);
        // A column only widens; it never shrinks below its width in ColWidths.
        grid.setColWidth(col, std::max(ColWidths[size_t(col - 1)], grid.CellTextWidth()));
    }
}

void frmTelvo_SummativeScoreSheet::placeTotals(int educatorCount, const AppointmentCounts& counts)
{
    grid::GridSheet& grid = *gridSchoolSummary;
    const int row = totalsRow();
    // Example with 3 educators: "sum(#7:#10)" covers the hidden template and rows 8 to 10, with #
    // standing for each total cell's own column.
    const QString sum = u"sum(#%1:#%2)"_s.arg(TemplateRow).arg(TemplateRow + educatorCount);
    for (int col = FirstScoreCol; col <= TotalCol; ++col) {
        grid::CellBlock total(grid, col, row, col, row);
        total->setCellFormula(sum);
    }
    // Only Perm, Temp and Sub are counted; a zero count leaves its cell blank rather than showing
    // 0.
    const int marks[] = {counts.permanent, counts.temporary, counts.substitute};
    for (int i = 0; i < 3; ++i)
        grid.SetCellText(PermanentCol + i, row, marks[i] > 0 ? QString::number(marks[i]) : QString());
}

void frmTelvo_SummativeScoreSheet::cmdPrint_Click()
{
    RunRoutine(WindowName, u"Print Routine"_s, [this] {
        // The grid is printed with its own borders, under the window's caption.
        PrintGridWithStandardOptions(*gridSchoolSummary, Caption, false, this, PrintBorders(*gridSchoolSummary));
    });
}

void frmTelvo_SummativeScoreSheet::cmdExport_Click()
{
    const QString title = u"Telvo School Summative Score Sheet"_s;
    // One title serves both as the export's title and as its sheet name.
    ExportGridWithStandardOptions(*gridSchoolSummary, title, title, PrintBorders(*gridSchoolSummary));
}

}  // namespace scoresheets

void registerSummativeScoreSheetWindow()
{
    // Each call of the registered factory makes a new window with no parent.
    registerSummativeScoreSheet([]() -> QWidget* { return new scoresheets::frmTelvo_SummativeScoreSheet; });
}
