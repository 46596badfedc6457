/*
 * Parses formula text once into a flat vector of nodes, then evaluates it on demand by walking the
 * nodes from the root and reading cells through a FormulaCells. Parser is a recursive-descent
 * reader that appends into the Formula's own m_nodes, and nodes name their operands by index. A
 * child is always added before its parent. parse always returns a Formula; on any fault the nodes
 * are cleared and the root stays -1, so evaluate gives nullopt and dependencies gives nothing. A
 * '#' is stored as column or row 0 and is resolved against the formula cell's position at
 * evaluation and in dependencies.
 */
#include "platform/grid/Formula.h"

#include "platform/grid/SheetData.h"

#include <cmath>

namespace grid {

namespace {

// Deeper nesting than any sheet needs; it keeps a hostile text from
// exhausting the stack.
constexpr int MaxDepth = 200;
// Columns beyond "ZZZ" cannot be addressed.
constexpr int MaxLetters = 3;
// reference() rejects any row number above this, as well as row 0.
constexpr int MaxRow = 1'000'000'000;

// Turns an infinite or NaN result into an error, so an overflow such as 1e308*10 reads as an error
// rather than as a value.
std::optional<double> finite(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

// A recursive-descent parser over the formula text; any fault sets failed
// and the formula is not valid.
class Formula::Parser {
public:
    Parser(const QString& text, std::vector<Node>& nodes) : m_text(text), m_nodes(nodes) {}

    // The index of the root node; -1 when the text is no formula.
    int run()
    {
        skipBlanks();
        // Only one '=' is skipped, and only before the expression: "==1" fails in factor.
        if (peek() == u'=')
            ++m_pos;
        const int root = expression(0);
        skipBlanks();
        // Text left over after a complete expression makes the whole formula invalid. For "1 2",
        // number() stops after "1" and the blanks are skipped, but m_pos still sits on "2" rather
        // than at the end.
        return m_failed || m_pos != m_text.size() ? -1 : root;
    }

private:
    QChar peek() const { return m_pos < m_text.size() ? m_text.at(m_pos) : QChar(); }
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }
    // Blanks are skipped before every token, which is what lets blanks stand between any two parts
    // of a formula.
    bool take(QChar c)
    {
        skipBlanks();
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    // Returns -1 so callers can hand it back as a node index; nodes already built with -1 operands
    // are dropped, because run() then returns -1.
    int fail()
    {
        m_failed = true;
        return -1;
    }
    int add(Node node)
    {
        m_nodes.push_back(std::move(node));
        return int(m_nodes.size()) - 1;
    }
    int binary(Node::Kind kind, int left, int right)
    {
        Node node;
        node.kind = kind;
        node.left = left;
        node.right = right;
        return add(std::move(node));
    }

    // Lowest precedence level: + and -. The loop makes them left-associative, so "1-2-3" becomes
    // (1-2)-3. Depth grows only in factor(), for each parenthesis, unary sign or sum(), so a long
    // flat chain of + does not count against MaxDepth.
    int expression(int depth)
    {
        if (depth > MaxDepth)
            return fail();
        int left = term(depth);
        while (!m_failed) {
            if (take(u'+'))
                left = binary(Node::Kind::Add, left, term(depth));
            else if (take(u'-'))
                left = binary(Node::Kind::Subtract, left, term(depth));
            else
                break;
        }
        return left;
    }

    // Middle precedence level: * and /, also left-associative, over factors.
    int term(int depth)
    {
        int left = factor(depth);
        while (!m_failed) {
            if (take(u'*'))
                left = binary(Node::Kind::Multiply, left, factor(depth));
            else if (take(u'/'))
                left = binary(Node::Kind::Divide, left, factor(depth));
            else
                break;
        }
        return left;
    }

    int factor(int depth)
    {
        // Once any part has failed, every later call stops at once instead of building more nodes.
        if (m_failed || depth > MaxDepth)
            return fail();
        skipBlanks();
        // A unary sign binds tighter than * and /: "-2*3" is Negate(2)*3. Signs may repeat, as in
        // "--2", and each one deepens the nesting by one.
        if (take(u'-')) {
            Node node;
            node.kind = Node::Kind::Negate;
            node.left = factor(depth + 1);
            return add(std::move(node));
        }
        if (take(u'+'))
            return factor(depth + 1);
        if (take(u'(')) {
            const int inner = expression(depth + 1);
            return take(u')') ? inner : fail();
        }
        const QChar c = peek();
        // A leading '.' is allowed, so ".5" is a number.
        if (c.isDigit() || c == u'.')
            return number();
        // A '#' starts a reference with no letters, such as "#7".
        if (isLetter(c) || c == u'#')
            return referenceOrSum(depth);
        return fail();
    }

    static bool isLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

    int number()
    {
        const qsizetype start = m_pos;
        while (peek().isDigit() || peek() == u'.')
            ++m_pos;
        bool ok = false;
        Node node;
        node.number = QStringView(m_text).mid(start, m_pos - start).toDouble(&ok);
        return ok ? add(std::move(node)) : fail();
    }

    // Letters, then either "(" for sum or a row number for a reference.
    int referenceOrSum(int depth)
    {
        const qsizetype start = m_pos;
        while (isLetter(peek()))
            ++m_pos;
        const QString letters = m_text.mid(start, m_pos - start);
        skipBlanks();
        // Letters followed by '(' can only be "sum", in any letter case; any other name fails.
        // Blanks may stand between the name and '('.
        if (!letters.isEmpty() && peek() == u'(') {
            if (letters.compare(u"sum", Qt::CaseInsensitive) != 0)
                return fail();
            ++m_pos;
            return sum(depth);
        }
        // Rewinds so that reference() reads the letters again itself, this time as a column.
        m_pos = start;
        int col = 0, row = 0;
        if (!reference(col, row))
            return fail();
        Node node;
        node.kind = Node::Kind::Ref;
        node.col = col;
        node.row = row;
        return add(std::move(node));
    }

    // One reference: letters or '#', then digits or '#'.
    bool reference(int& col, int& row)
    {
        skipBlanks();
        if (peek() == u'#') {
            ++m_pos;
            col = 0;
        } else {
            int letters = 0;
            col = 0;
            while (isLetter(peek())) {
                if (++letters > MaxLetters)
                    return false;
                // Columns count in base 26 with no zero digit: "A" is 1, "Z" is 26, "AB" is 1*26+2
                // = 28, and "ZZZ" is 17576+676+26 = 18278.
                col = col * 26 + (peek().toUpper().unicode() - u'A' + 1);
                ++m_pos;
            }
            if (letters == 0)
                return false;
        }
        if (peek() == u'#') {
            ++m_pos;
            row = 0;
            return true;
        }
        const qsizetype start = m_pos;
        // No blanks are allowed between the letters and the digits: in "A 1" no digits follow the
        // letters, so toInt fails on the empty text.
        while (peek().isDigit())
            ++m_pos;
        bool ok = false;
        row = QStringView(m_text).mid(start, m_pos - start).toInt(&ok);
        // Row 0 is refused here, so a 0 in a node can only have come from '#'.
        return ok && row >= 1 && row <= MaxRow;
    }

    int sum(int depth)
    {
        Node node;
        node.kind = Node::Kind::Sum;
        // "sum()" has no arguments and evaluates to 0.
        if (take(u')'))
            return add(std::move(node));
        do {
            node.args.push_back(sumArgument(depth + 1));
        } while (!m_failed && take(u','));
        if (m_failed || !take(u')'))
            return fail();
        return add(std::move(node));
    }

    // A range, or any expression.
    int sumArgument(int depth)
    {
        skipBlanks();
        const qsizetype start = m_pos;
        int col = 0, row = 0;
        // Only a reference followed by ':' makes a range; blanks around the ':' are allowed.
        // Anything else, including a lone reference such as "sum(A1)", is rewound and read again
        // as an expression.
        if (reference(col, row) && take(u':')) {
            int col2 = 0, row2 = 0;
            if (!reference(col2, row2))
                return fail();
            Node node;
            node.kind = Node::Kind::Range;
            node.col = col;
            node.row = row;
            node.col2 = col2;
            node.row2 = row2;
            return add(std::move(node));
        }
        m_pos = start;
        return expression(depth);
    }

    const QString& m_text;
    std::vector<Node>& m_nodes;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

// Returns a Formula even for text that does not parse; it keeps the text, and valid() reports the
// fault.
std::shared_ptr<const Formula> Formula::parse(const QString& text)
{
    auto formula = std::make_shared<Formula>();
    formula->m_text = text;
    formula->m_root = Parser(text, formula->m_nodes).run();
    if (formula->m_root < 0)
        formula->m_nodes.clear();
    return formula;
}

std::optional<double> Formula::evaluate(int col, int row, FormulaCells& cells) const
{
    return valid() ? eval(m_root, col, row, cells) : std::nullopt;
}

std::optional<double> Formula::eval(int index, int col, int row, FormulaCells& cells) const
{
    const Node& node = m_nodes[size_t(index)];
    auto operands = [&]() -> std::optional<std::pair<double, double>> {
        const auto a = eval(node.left, col, row, cells);
        // The right operand is not evaluated once the left one is an error.
        const auto b = a ? eval(node.right, col, row, cells) : std::nullopt;
        return a && b ? std::optional(std::pair{*a, *b}) : std::nullopt;
    };
    switch (node.kind) {
    case Node::Kind::Number: return node.number;
    // A 0 column or row takes the formula cell's own: "#5" standing in column 3 reads cell (3, 5).
    case Node::Kind::Ref: return cells.value(node.col ? node.col : col, node.row ? node.row : row);
    case Node::Kind::Range: return std::nullopt;  // only meaningful inside sum()
    case Node::Kind::Negate: {
        const auto value = eval(node.left, col, row, cells);
        return value ? std::optional(-*value) : std::nullopt;
    }
    case Node::Kind::Add:
    case Node::Kind::Subtract:
    case Node::Kind::Multiply:
    case Node::Kind::Divide: {
        const auto values = operands();
        if (!values)
            return std::nullopt;
        const auto [a, b] = *values;
        switch (node.kind) {
        case Node::Kind::Add: return finite(a + b);
        case Node::Kind::Subtract: return finite(a - b);
        case Node::Kind::Multiply: return finite(a * b);
        // Division by exactly zero is an error, not infinity.
        default: return b == 0 ? std::nullopt : finite(a / b);
        }
    }
    case Node::Kind::Sum: {
        double total = 0;
        for (int arg : node.args) {
            const Node& part = m_nodes[size_t(arg)];
            if (part.kind != Node::Kind::Range) {
                const auto value = eval(arg, col, row, cells);
                if (!value)
                    return std::nullopt;
                total += *value;
                continue;
            }
            // Ranges may be written in either order: B5:A1 covers the same cells as A1:B5, because
            // the loops start at the smaller bound. For "sum(#7:#12)" in column Q (17), both
            // columns resolve to 17 and the rows run from 7 to 12.
            const int c1 = part.col ? part.col : col, c2 = part.col2 ? part.col2 : col;
            const int r1 = part.row ? part.row : row, r2 = part.row2 ? part.row2 : row;
            // Cells outside the sheet are empty: they add nothing.
            for (int r = std::min(r1, r2); r <= std::min(std::max(r1, r2), cells.lastRow()); ++r) {
                for (int c = std::min(c1, c2); c <= std::min(std::max(c1, c2), cells.lastCol()); ++c) {
                    // Any one error cell in a range makes the whole sum an error.
                    const auto value = cells.value(c, r);
                    if (!value)
                        return std::nullopt;
                    total += *value;
                }
            }
        }
        // Only the final total is checked, so an intermediate infinity in the running total still
        // shows up as an error at the end.
        return finite(total);
    }
    }
    // Reached only for a kind that the switch does not list.
    return std::nullopt;
}

// Scans every node rather than walking the tree; an invalid formula has no nodes and so reads
// nothing. The blocks are not clipped to the sheet.
std::vector<CellRange> Formula::dependencies(int col, int row) const
{
    std::vector<CellRange> blocks;
    for (const Node& node : m_nodes) {
        const int c1 = node.col ? node.col : col, r1 = node.row ? node.row : row;
        if (node.kind == Node::Kind::Ref) {
            blocks.push_back(CellRange{c1, r1, c1, r1});
        } else if (node.kind == Node::Kind::Range) {
            const int c2 = node.col2 ? node.col2 : col, r2 = node.row2 ? node.row2 : row;
            // Bounds are normalised so that a reversed range gives the same block as the forward
            // one.
            blocks.push_back(CellRange{std::min(c1, c2), std::min(r1, r2), std::max(c1, c2), std::max(r1, r2)});
        }
    }
    return blocks;
}

}  // namespace grid
