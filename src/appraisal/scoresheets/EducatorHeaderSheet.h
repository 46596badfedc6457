#pragma once

#include "appraisal/SheetPalette.h"
#include "platform/grid/CellFormat.h"

#include <QColor>
#include <QString>

namespace grid {
class GridSheet;
}

namespace scoresheets {

struct SheetEducator;

// Where a per-educator sheet shows its educator: rows 1 and 2, each with two
// labels across, every label with its value right of it. Row 1 holds the
// name and the ID number (or the persal number), row 2 the post level as
// stored and the data year. A label spans labelCols columns from column 1
// and from rightLabelCol; the values right of the second labels span
// rightValueCols. Labels are bold on labelColour, values plain on white.
struct EducatorHeaderDesign {
    QString nameLabel = QStringLiteral("Educator:");
    QString numberLabel = QStringLiteral("ID Number:");
    QString postLevelLabel = QStringLiteral("Post Level:");
    QString yearLabel = QStringLiteral("Year:");
    bool persalNumber = false;  // the persal number in place of the ID number
    int labelCols = 1;
    int rightLabelCol = 3;
    int rightValueCols = 1;
    QColor labelColour = sheet_palette::ScoreLabel();
    int labelAlign = grid::HAlign::Left;
};

// The header's labels, and its value cells empty.
void LayOutEducatorHeader(grid::GridSheet& grid, const EducatorHeaderDesign& design);

// The educator and the data year into the header's value cells.
void FillEducatorHeader(grid::GridSheet& grid, const EducatorHeaderDesign& design, const SheetEducator& educator,
                        const QString& dataYear);

}  // namespace scoresheets
