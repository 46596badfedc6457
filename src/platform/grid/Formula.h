#pragma once

#include "platform/grid/CellRange.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace grid {


// The values a formula reads. nullopt stands for an error (a formula cell
// whose own result is an error); the error then becomes the reader's too.
class FormulaCells {
public:
    virtual ~FormulaCells() = default;
    virtual std::optional<double> value(int col, int row) = 0;
    // The sheet's extent: ranges are read only up to it.
    virtual int lastCol() const = 0;
    virtual int lastRow() const = 0;
};

// A cell formula, parsed once and shared by every cell that carries it.
//
// Syntax: numbers (12, 0.5), + - * / with the usual precedence, unary
// minus, parentheses, cell references in column letters and row number
// (C4, AB12, letters in either case), and sum() of any mix of ranges (C4:C8)
// and expressions separated by commas. A '#' in place of the letters or the
// number stands for the formula cell's own column or row, so one formula
// serves every row it is copied to: "sum(E#:P#)" in row 9 sums E9:P9, and
// "sum(#7:#12)" in column Q sums Q7:Q12. Blanks between the parts are
// allowed; a leading '=' is skipped. References are absolute: moving rows
// does not rewrite them.
//
// A text that does not follow this syntax gives a formula that is not
// valid; it evaluates to an error, never to a crash.
class Formula {
public:
    static std::shared_ptr<const Formula> parse(const QString& text);

    const QString& text() const { return m_text; }
    bool valid() const { return m_root >= 0; }

    // The value for the formula standing in (col, row); nullopt for an error:
    // a division by zero, a result that is not finite, an invalid formula, or
    // an error read from a cell.
    std::optional<double> evaluate(int col, int row, FormulaCells& cells) const;
    // The blocks of cells the formula reads when it stands in (col, row).
    std::vector<CellRange> dependencies(int col, int row) const;

private:
    // One step of the parsed formula. A column or row of 0 in a reference
    // stands for '#'; a range only ever appears as an argument of sum().
    struct Node {
        enum class Kind { Number, Ref, Range, Negate, Add, Subtract, Multiply, Divide, Sum };
        Kind kind = Kind::Number;
        double number = 0;
        int col = 0, row = 0, col2 = 0, row2 = 0;
        int left = -1, right = -1;  // operands, as indexes into m_nodes
        std::vector<int> args;      // sum()
    };
    class Parser;

    std::optional<double> eval(int node, int col, int row, FormulaCells& cells) const;

    QString m_text;
    std::vector<Node> m_nodes;
    int m_root = -1;
};

}  // namespace grid
