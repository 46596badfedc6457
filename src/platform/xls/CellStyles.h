#pragma once

#include "platform/xls/SheetContent.h"

#include <QList>
#include <QString>

#include <array>
#include <map>

namespace xls {

class ByteWriter;

// The workbook's cell formats: each distinct look of the sheet's cells gets
// one XF record, each number format one FORMAT record, and each fill colour
// a place in the colour palette.
class CellStyles {
public:
    // Places every fill colour of the cells in the palette up front, since an
    // XF names its fill by palette place.
    explicit CellStyles(const CellMap& cells);

    // The XF for the cell's look, added on first use.
    quint16 xfOf(const Cell& cell);

    // The globals' records of the looks, in the order readers expect: FONT,
    // FORMAT, XF (the built-in styles' ones, the default cell XF, then one
    // for each look handed out), STYLE, and PALETTE when the palette is not
    // the default one.
    void write(ByteWriter& out) const;

    static constexpr quint16 DefaultCellXf = 15;

private:
    struct Look {
        quint16 font = 0;
        quint16 format = 0;
        quint8 rotation = 0;
        quint8 fill = 0;  // palette place; 0: no fill

        auto operator<=>(const Look&) const = default;
    };

    quint16 formatIndex(const QString& code);
    quint8 paletteIndex(quint32 rgb) const;

    std::array<quint32, 56> m_palette;
    bool m_paletteChanged = false;
    std::map<quint32, quint8> m_fills;  // 0xRRGGBB -> palette place
    std::map<QString, quint16> m_formatIndexes;
    QList<QString> m_formats;  // in index order
    std::map<Look, quint16> m_xfIndexes;
    QList<Look> m_looks;  // in XF order, after the default cell XF
};

}  // namespace xls
