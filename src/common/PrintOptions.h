#pragma once

#include <QString>

#include <array>
#include <optional>

// The rules of the print dialog that need no window: the margin checks, the
// settings the user chooses, the page-number codes and the question asked
// before printing.

// The four margin boxes in the order they are checked.
enum class Margin { Top = 0, Bottom, Left, Right };
inline constexpr int MarginCount = 4;
inline constexpr double LargestMarginMm = 50;

// A margin box's text as a number, when it is one; an empty text is not.
std::optional<double> MarginValue(const QString& text);

// The first margin at fault: every box must hold a number before any range is
// looked at, so a non-numeric box is reported before an out-of-range one.
// Empty when all four are numbers from 0 to 50.
std::optional<Margin> FirstMarginAtFault(const std::array<QString, MarginCount>& texts);

// Millimetres to whole twips.
int MillimetresToTwips(double mm);

// The page-number positions in the order the dialog lists them.
enum class PageNumberPosition {
    DoNotPrint = 0,
    TopLeft,
    TopCentre,
    TopRight,
    BottomLeft,
    BottomCentre,
    BottomRight
};

// The dialog's paper sizes and orientations in the order it lists them.
enum class PaperChoice { A4 = 0, A3 };
enum class OrientationChoice { Portrait = 0, Landscape };

// What the user chose in the print dialog, kept as each choice is made; the
// printing run reads these and nothing else.
struct PrintSettings {
    PaperChoice paper = PaperChoice::A4;
    OrientationChoice orientation = OrientationChoice::Portrait;
    bool printToFit = false;
    PageNumberPosition pageNumbers = PageNumberPosition::DoNotPrint;
    int copies = 1;
};

struct PageNumberText {
    bool inHeader = false;  // false: the footer
    QString text;           // in the grid's header and footer codes
};

// What the grid's header or footer gets for a position; empty for "Do Not Print".
std::optional<PageNumberText> PageNumberTextFor(PageNumberPosition position);

// The question asked before anything is printed.
QString PrintConfirmation(int copies, int pages);
