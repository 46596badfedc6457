#include "platform/grid/FormulaCalc.h"

#include "platform/grid/Formula.h"
#include "platform/grid/SheetData.h"

#include <algorithm>
#include <cmath>

namespace grid {

namespace {

// More single changes than this are cheaper to meet with one full run.
constexpr size_t MaxTrackedChanges = 4096;
// Chains of formulas deeper than this are taken for a cycle.
constexpr int MaxChain = 10'000;

// A cell's text as a value: only a plain number counts; texts, blanks and
// numbers with blanks around them (" 12" is a text) count as 0.
double plainValue(const QString& text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return 0;
    // Sums read whole columns of short whole numbers: digits alone are
    // worked out here, exactly, without the general number reading.
    if (text.size() <= 15) {
        qint64 digits = 0;
        bool onlyDigits = true;
        for (const QChar c : text) {
            if (c < u'0' || c > u'9') {
                onlyDigits = false;
                break;
            }
            digits = digits * 10 + (c.unicode() - u'0');
        }
        if (onlyDigits)
            return static_cast<double>(digits);
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

QString resultText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // Totals are mostly whole numbers, which 15 significant digits write as
    // their digits: written so at once.
    if (std::abs(value) < 1e15 && std::trunc(value) == value)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

}  // namespace

// The cells as the formula of one entry reads them: formula cells that are
// still to be worked out are worked out first.
class FormulaCalc::Reader : public FormulaCells {
public:
    Reader(FormulaCalc& calc, SheetData& sheet, int depth) : m_calc(calc), m_sheet(sheet), m_depth(depth) {}

    std::optional<double> value(int col, int row) override
    {
        if (col < 1 || row < 1 || !m_sheet.contains(col, row))
            return 0.0;
        const SheetData::Cell& cell = m_sheet.cell(col, row);
        if (!cell.format || !cell.format->formula)
            return plainValue(cell.text);
        const auto found = m_calc.m_entryAt.find(key(col, row));
        if (found == m_calc.m_entryAt.end())
            return std::nullopt;
        const Entry& entry = m_calc.m_entries[size_t(found->second)];
        if (entry.state == State::Evaluating)
            return std::nullopt;  // a cycle
        if (entry.state == State::Dirty)
            m_calc.evaluate(m_sheet, found->second, m_depth + 1);
        return entry.result;
    }
    int lastCol() const override { return m_sheet.colCount(); }
    int lastRow() const override { return m_sheet.rowCount(); }

private:
    FormulaCalc& m_calc;
    SheetData& m_sheet;
    int m_depth;
};

void FormulaCalc::cellChanged(int col, int row)
{
    if (!m_mayHaveFormulas || m_all)
        return;
    if (m_changed.size() >= MaxTrackedChanges) {
        m_all = true;
        m_changed.clear();
        return;
    }
    m_changed.emplace_back(col, row);
}

void FormulaCalc::run(SheetData& sheet)
{
    if (m_all)
        collect(sheet);
    else
        markDependents();
    m_all = false;
    m_changed.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].state == State::Dirty)
            evaluate(sheet, int(i), 0);
    }
}

void FormulaCalc::collect(const SheetData& sheet)
{
    m_entries.clear();
    m_entryAt.clear();
    m_readersIn.clear();
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        for (int col = 1; col <= sheet.colCount(); ++col) {
            const SheetData::Cell& cell = sheet.cell(col, row);
            if (!cell.format || !cell.format->formula)
                continue;
            Entry entry;
            entry.col = col;
            entry.row = row;
            entry.formula = cell.format->formula.get();
            entry.reads = entry.formula->dependencies(col, row);
            m_entryAt.emplace(key(col, row), int(m_entries.size()));
            m_entries.push_back(std::move(entry));
        }
    }
    m_mayHaveFormulas = !m_entries.empty();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        for (const CellRange& range : m_entries[i].reads) {
            const int lastRow = std::min(range.row2, sheet.rowCount());
            const int lastCol = std::min(range.col2, sheet.colCount());
            for (int bucket = std::max(range.row, 1) >> BucketShift; bucket <= lastRow >> BucketShift; ++bucket) {
                for (int col = std::max(range.col, 1); col <= lastCol; ++col) {
                    std::vector<int>& readers = m_readersIn[key(col, bucket)];
                    if (readers.empty() || readers.back() != int(i))
                        readers.push_back(int(i));
                }
            }
        }
    }
}

void FormulaCalc::markDependents()
{
    std::vector<std::pair<int, int>> queue = std::move(m_changed);
    m_changed = {};
    while (!queue.empty()) {
        const auto [col, row] = queue.back();
        queue.pop_back();
        const auto found = m_readersIn.find(bucketKey(col, row));
        if (found == m_readersIn.end())
            continue;
        for (int index : found->second) {
            Entry& entry = m_entries[size_t(index)];
            if (entry.state == State::Dirty)
                continue;
            const bool reads = std::any_of(entry.reads.begin(), entry.reads.end(),
                                           [&](const CellRange& range) { return range.contains(col, row); });
            if (reads) {
                entry.state = State::Dirty;
                queue.emplace_back(entry.col, entry.row);
            }
        }
    }
}

void FormulaCalc::evaluate(SheetData& sheet, int index, int depth)
{
    Entry& entry = m_entries[size_t(index)];
    std::optional<double> result;
    if (depth <= MaxChain) {
        entry.state = State::Evaluating;
        Reader reader(*this, sheet, depth);
        result = entry.formula->evaluate(entry.col, entry.row, reader);
    }
    entry.state = State::Done;
    // Readers take the value as the cell shows it.
    QString& text = sheet.cell(entry.col, entry.row).text;
    text = result ? resultText(*result) : QString();
    entry.result = result ? std::optional(plainValue(text)) : std::nullopt;
}

}  // namespace grid
