/*
 * Lays out and fills the learner's read-only detail sheet of 7 columns by 8 rows. Labels and
 * Values give the cell positions of the label and value texts; LearnerDetailCells pairs the value
 * cells, in order, with texts built from LearnerDetails. setUp passes the tables, column widths,
 * row heights and colours to the shared chooser sheet setup, clear blanks every value cell, and
 * load writes the texts once ReadLearnerDetails finds the learner.
 */
#include "assessment/assessor/LearnerDetailSheet.h"

#include "common/SessionState.h"
#include "common/chooser/DetailCellFormat.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/GridSheet.h"

using namespace Qt::StringLiterals;

namespace assessment {
namespace {
// Labels with empty text still take their cells, so the layout keeps its shape.
const chooser::DetailLabel Labels[] = {
    {{1, 1, 5}, u"Orvan  Assessment Year"},
    {{1, 2, 1}, u"Learner Name"},
    {{1, 3, 1}, u"BirthDate"},
    {{5, 3, 1}, u"Cittizenship"},
    {{1, 4, 1}, u"Home Language"},
    {{3, 4, 3}, u"ID Number or Passport Number"},
    {{1, 5, 1}, u"Language Of Instruction"},
    {{3, 5, 1}, u"Gender (1=Male; 2= Female)"},
    {{1, 6, 1}, u"Grade"},
    {{3, 6, 1}, u"Population Group (1=Black African; 2=Coloured; 3=Indian; 4=White; 5=Other)"},
    {{1, 7, 1}, u"Class"},
    {{3, 7, 2}, u"LSENStatus"},
    {{6, 7, 1}, u""},
    {{1, 8, 6}, u""},
};

// The value cells, in the order of LearnerDetailCells; the last two stay empty.
const chooser::DetailSpan Values[] = {
    {6, 1, 2}, {2, 2, 6}, {2, 3, 3}, {6, 3, 2}, {2, 4, 1}, {6, 4, 2}, {2, 5, 1},
    {4, 5, 4}, {2, 6, 1}, {4, 6, 4}, {2, 7, 1}, {5, 7, 1}, {7, 7, 1}, {7, 8, 1},
};

// One width per column, seven to match Columns.
const int ColumnWidths[LearnerDetailSheet::Columns] = {2715, 1335, 960, 990, 1140, 3100, 400};
constexpr int RowHeight = 255;
constexpr int LastRowHeight = 240;
// The population-group legend is long and takes two lines.
constexpr int LegendRowHeight = 480;

const QColor LabelColour(222, 192, 160);
const QColor ValueColour(255, 255, 255);
// Row 6, the legend row, is the one whose label wraps.
const int WrappedLabelRows[] = {6};

// An empty value stays empty; any other gets a leading blank, like every filled value cell.
QString withBlank(const QString& value) { return value.isEmpty() ? QString() : u" "_s + value; }

// yyyymmdd as yyyy/mm/dd.
QString birthDateText(const QString& stored)
{
    // For example "20120305" becomes " 2012/03/05".
    return u" "_s + stored.left(4) + u"/"_s + stored.mid(4, 2) + u"/"_s + stored.right(2);
}
}  // namespace

std::vector<LearnerDetailCell> LearnerDetailCells(const LearnerDetails& learner, const QString& dataYear)
{
    // A home language without a name still shows what is stored.
    const QString homeLanguage =
        learner.homeLanguage.isEmpty()
            ? QString()
            : (learner.homeLanguageName.isEmpty() ? learner.homeLanguage : learner.homeLanguageName);
    // One text per value cell, in the order of Values; an instruction language code without a name
    // shows empty, and LSENStatus "1" shows " None" while any other value shows nothing.
    const QString texts[] = {
        u" "_s + dataYear,
        u" "_s + learner.firstName + u" "_s + learner.surname,
        birthDateText(learner.birthDate),
        withBlank(learner.citizenship),
        withBlank(homeLanguage),
        withBlank(learner.idNumber),
        learner.instructionLanguage.isEmpty() ? QString() : withBlank(learner.instructionLanguageName),
        withBlank(learner.gender),
        withBlank(learner.grade),
        withBlank(learner.race),
        withBlank(learner.className),
        learner.lsenStatus == u"1"_s ? u" None"_s : QString(),
        QString(),
        QString(),
    };
    std::vector<LearnerDetailCell> cells;
    // Values and texts both hold 14 entries, so index i pairs each cell with its text.
    for (std::size_t i = 0; i < std::size(Values); ++i)
        cells.push_back({Values[i].col, Values[i].row, texts[i]});
    return cells;
}

void LearnerDetailSheet::setUp(grid::GridSheet& sheet) const
{
    int rowHeights[Rows];
    for (int row = 1; row <= Rows; ++row)
        rowHeights[row - 1] = row == 6 ? LegendRowHeight : row == Rows ? LastRowHeight : RowHeight;
    chooser::SetUpDetailSheet(sheet, {Labels, Values, ColumnWidths, rowHeights, WrappedLabelRows, LabelColour, ValueColour});
}

void LearnerDetailSheet::clear(grid::GridSheet& sheet) const
{
    // Only the value cells are blanked; the labels stay.
    for (const chooser::DetailSpan& value : Values)
        sheet.SetCellText(value.col, value.row, QString());
}

bool LearnerDetailSheet::load(const db::Connection& connection, grid::GridSheet& sheet, qint64 learnerId) const
{
    const std::optional<LearnerDetails> learner = ReadLearnerDetails(connection, learnerId);
    if (!learner) {
        UserMessage(u"Error Loading Selected Learner"_s);
        return false;
    }
    // gCurrentYear is the data year shown in the first value cell.
    for (const LearnerDetailCell& cell : LearnerDetailCells(*learner, gCurrentYear))
        sheet.SetCellText(cell.col, cell.row, cell.text);
    return true;
}

QString LearnerDetailSheet::loadRoutineLabel() const { return u"Load LearnerData Routine"_s; }

}  // namespace assessment
