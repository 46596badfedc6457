#pragma once

#include "platform/grid/CellRange.h"

#include <QtGlobal>

#include <optional>
#include <unordered_map>
#include <vector>

namespace grid {

class Formula;
class SheetData;

// Keeps the results of a sheet's formula cells up to date. The sheet reports
// every change; the results are worked out when the sheet is next read, so a
// burst of writes costs one recalculation. After a change of single cells
// only the formulas that read them (and those that read those) are worked
// out again; after a change of rows or formulas, every formula is.
class FormulaCalc {
public:
    // A formula was set somewhere: from now on changes count.
    void formulaSet() { m_mayHaveFormulas = true; }
    // Rows moved, formulas came or went: everything is worked out again.
    void invalidateAll()
    {
        if (m_mayHaveFormulas)
            m_all = true;
    }
    void cellChanged(int col, int row);
    bool pending() const { return m_all || !m_changed.empty(); }
    bool mayHaveFormulas() const { return m_mayHaveFormulas; }

    // Writes the results of the formulas that need it into their cells.
    void run(SheetData& sheet);

private:
    enum class State : quint8 { Done, Dirty, Evaluating };
    struct Entry {
        int col = 0;
        int row = 0;
        const Formula* formula = nullptr;
        std::vector<CellRange> reads;
        State state = State::Dirty;
        std::optional<double> result;  // nullopt: an error
    };
    class Reader;

    static quint64 key(int col, int row) { return (quint64(quint32(col)) << 32) | quint32(row); }
    static quint64 bucketKey(int col, int row) { return key(col, row >> BucketShift); }
    static constexpr int BucketShift = 6;  // 64 rows a bucket

    void collect(const SheetData& sheet);
    void markDependents();
    void evaluate(SheetData& sheet, int entry, int depth);

    bool m_mayHaveFormulas = false;
    bool m_all = false;
    std::vector<std::pair<int, int>> m_changed;

    std::vector<Entry> m_entries;
    std::unordered_map<quint64, int> m_entryAt;                  // cell -> entry
    std::unordered_map<quint64, std::vector<int>> m_readersIn;  // bucket -> entries reading cells in it
};

}  // namespace grid
