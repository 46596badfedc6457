/*
 * Lays out and fills an educator's read-only detail sheet of 7 columns by 9 rows. Labels and
 * Values set out where the label and value cells sit. setUp passes these to
 * chooser::SetUpDetailSheet together with the column widths, row heights and colours.
 * EducatorDetailCells turns the educator's details into sixteen texts in the order of Values, and
 * load writes them once ReadEducatorDetails finds the row. clear blanks those same value cells.
 */
#include "appraisal/register/EducatorDetailSheet.h"

#include "appraisal/register/EducatorDetailCodes.h"
#include "common/chooser/DetailCellFormat.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/GridSheet.h"

using namespace Qt::StringLiterals;

namespace appraisal {
namespace {
// Labels and values alternate along each row: row 3, for example, holds label 1, value 2, label 3,
// value 4, label 5 and value 6.
const chooser::DetailLabel Labels[] = {
    {{1, 1, 6},
     u" 3.1 Personnel Category ( 1=Principal; 2=Deputy Principal; 3=HOD; 4=Educator; 5=Special Educator;6=Remedial "
     u"Educator;7=Other )"},
    {{1, 2, 1}, u" 3.2 Educator Code"},
    {{1, 3, 1}, u" 3.3 Title"},
    {{3, 3, 1}, u" 3.4 Initials"},
    {{5, 3, 1}, u" 3.5 Surname"},
    {{1, 4, 1}, u" 3.6 Persal Number"},
    {{3, 4, 3}, u" 3.7 ID Number or Passport Number"},
    {{1, 5, 1}, u" 3.8 SACE Number"},
    {{3, 5, 4}, u" 3.9 Gender (1=Male; 2= Female)"},
    {{1, 6, 1}, u" 3.10 BirthDate"},
    {{3, 6, 4}, u" 3.11 Population Group (1=Black African; 2=Coloured; 3=Indian; 4=White; 5=Other)"},
    {{1, 7, 1}, u" 3.12 Cellphone"},
    {{3, 7, 2}, u" 3.13 Home telephone"},
    {{6, 7, 1}, u" 3.14 Post Level (1,2)"},
    {{1, 8, 1}, u" 3.15 Qualification"},
    {{1, 9, 6},
     u" 3.16 Qualification Type (1=Professional Diploma/Certificate; 2=Academic Degree; 3=Professional Degree; "
     u"4=Technical diploma/Certificate)"},
};

// The value cells, in the order of EducatorDetailCells.
const chooser::DetailSpan Values[] = {
    {7, 1, 1}, {2, 2, 6}, {2, 3, 1}, {4, 3, 1}, {6, 3, 2}, {2, 4, 1}, {6, 4, 2}, {2, 5, 1},
    {7, 5, 1}, {2, 6, 1}, {7, 6, 1}, {2, 7, 1}, {5, 7, 1}, {7, 7, 1}, {2, 8, 6}, {7, 9, 1},
};

// The array's size is tied to Columns; the widths add up to 10640.
const int ColumnWidths[EducatorDetailSheet::Columns] = {2715, 1335, 960, 990, 1140, 3100, 400};
constexpr int RowHeight = 255;
// The two code legends run across the sheet and take two lines.
constexpr int LegendRowHeight = 480;

// Both colours are in Windows order; setUp converts them with grid::fromWindowsColour.
constexpr quint32 LabelColour = 0xA6C2FF;
constexpr quint32 ValueColour = 0xFFFFFF;

// Rows 1 and 9 hold the two code legends, the same rows that setUp makes taller.
const int WrappedLabelRows[] = {1, EducatorDetailSheet::Rows};
}  // namespace

std::vector<DetailCell> EducatorDetailCells(const EducatorDetails& educator)
{
    // Free texts get one leading blank, as BirthDateText gives its dates; the codes and the post
    // level are written without it.
    const auto withBlank = [](const QString& text) { return u" "_s + text; };
    // The loop below pairs texts[i] with Values[i], so a new value cell needs its text at the same
    // position here.
    const QString texts[] = {
        DesignationCode(educator.actual),
        withBlank(educator.key),
        withBlank(educator.title),
        withBlank(educator.initials),
        withBlank(educator.surname),
        withBlank(educator.persalNumber),
        withBlank(educator.idNumber),
        withBlank(educator.sace),
        GenderCode(educator.gender),
        BirthDateText(educator.birthDate),
        RaceCode(educator.race),
        withBlank(educator.cellphone),
        withBlank(educator.homeTelephone),
        educator.postLevel,
        withBlank(educator.qualification.trimmed()),
        QualificationTypeCode(educator.professionalDiploma, educator.academicDegree, educator.professionalDegree,
                              educator.technicalCerDip),
    };
    std::vector<DetailCell> cells;
    for (std::size_t i = 0; i < std::size(Values); ++i)
        cells.push_back({Values[i].col, Values[i].row, texts[i]});
    return cells;
}

void EducatorDetailSheet::setUp(grid::GridSheet& sheet) const
{
    int rowHeights[Rows];
    // Rows 1 and 9 get LegendRowHeight (480) and rows 2 to 8 get RowHeight (255).
    for (int row = 1; row <= Rows; ++row)
        rowHeights[row - 1] = row == 1 || row == Rows ? LegendRowHeight : RowHeight;
    chooser::SetUpDetailSheet(sheet, {Labels, Values, ColumnWidths, rowHeights, WrappedLabelRows,
                                      grid::fromWindowsColour(LabelColour), grid::fromWindowsColour(ValueColour)});
}

void EducatorDetailSheet::clear(grid::GridSheet& sheet) const
{
    for (const chooser::DetailSpan& value : Values)
        sheet.SetCellText(value.col, value.row, QString());
}

bool EducatorDetailSheet::load(const db::Connection& connection, grid::GridSheet& sheet, qint64 edId) const
{
    const std::optional<EducatorDetails> educator = ReadEducatorDetails(connection, edId, m_which);
    // With no row found, the message is shown and false is returned, and the sheet keeps what it
    // held.
    if (!educator) {
        UserMessage(u"Error Loading Selected Educator"_s);
        return false;
    }
    for (const DetailCell& cell : EducatorDetailCells(*educator))
        sheet.SetCellText(cell.col, cell.row, cell.text);
    return true;
}

// This name is the routine named in error reports of the load.
QString EducatorDetailSheet::loadRoutineLabel() const { return u"Load Educator Data Routine"_s; }

}  // namespace appraisal
