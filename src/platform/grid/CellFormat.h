#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace grid {

class Formula;

// What a cell holds and how it takes input.
enum class CellKind {
    StaticText,  // shown only, never edited
    EditText,    // typed text, up to maxLength characters, one line or several
    Number,      // a number typed or written by the program
    ComboList,   // one of a list of texts, chosen from a drop-down; may be
                 // emptied (the drop-down's empty entry, Delete, Backspace) and
                 // shows a stored text the list lacks
    CheckBox,    // ticked ("1") or not ("0")
};

// Line styles, numbered as the windows pass them. Solid is the screen border;
// FineSolid is the thinner line meant for paper and export.
enum class BorderStyle {
    None = 0,
    Solid = 1,
    Dash = 2,
    Dot = 3,
    DashDot = 4,
    DashDotDot = 5,
    FineSolid = 11,
};

// Sides of a cell for SetCellBorders, combinable; 15 = all four.
namespace Side {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Top = 4;
inline constexpr int Bottom = 8;
inline constexpr int All = 15;
}  // namespace Side

// CellHAlign values.
namespace HAlign {
inline constexpr int Left = 0;
inline constexpr int Right = 1;
inline constexpr int Centre = 2;
}  // namespace HAlign

// How a cell's text runs: Upward text is turned a quarter turn anticlockwise
// and reads from the bottom up, for headings over narrow columns.
enum class TextOrientation {
    Horizontal = 0,
    Upward = 90,
};

struct CellBorder {
    BorderStyle style = BorderStyle::None;
    QColor colour = Qt::black;

    bool operator==(const CellBorder&) const = default;
};

// Every setting of a cell apart from its text and tag. Cells share one
// format object until a setting of one of them changes.
struct CellFormat {
    CellKind type = CellKind::EditText;
    int maxLength = 60;     // EditText
    bool multiLine = false; // EditText and StaticText: wraps and keeps line breaks
    QStringList listItems;  // ComboList
    QString checkCaption;   // CheckBox: the text beside the box
    int decimals = 2;       // Number: places shown and exported as typed
    double minimum = -99999999.0;
    double maximum = 99999999.0;

    bool locked = false;    // refuses input while the sheet is protected
    int hAlign = HAlign::Left;
    bool bold = false;
    QString fontName;       // empty: the grid's own font
    double fontSize = 0.0;  // points; 0: the grid's own size
    QColor backColour;      // invalid: the grid's background (white)
    QColor foreColour;      // invalid: black
    TextOrientation orientation = TextOrientation::Horizontal;

    // Left, right, top, bottom.
    std::array<CellBorder, 4> borders{};

    // Set: the cell shows the formula's result, as a number with the cell's
    // decimals, and takes no input.
    std::shared_ptr<const Formula> formula;

    bool operator==(const CellFormat&) const = default;
};

}  // namespace grid
