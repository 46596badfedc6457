#pragma once

#include "platform/xls/SheetContent.h"

#include <QList>
#include <QString>

#include <array>
#include <compare>
#include <map>
#include <vector>

namespace xls {

class ByteWriter;

// The workbook's records of the sheet's looks: each distinct font one FONT
// record, each number format one FORMAT record, each distinct cell format one
// XF record, and each colour a place in the colour palette. Looks that come
// out the same in the file (two colours shown by the same palette place)
// share their XF, so the records stay as few as the looks a reader can tell
// apart.
class CellStyles {
public:
    // Works out the records for the looks the sheet's cells use.
    explicit CellStyles(const SheetContent& sheet);

    // Why the looks do not fit in a workbook, which holds a limited number of
    // fonts and cell formats; empty when they fit.
    const QString& refusal() const { return m_refusal; }

    // The XF of a cell of the look (an index into the sheet's looks).
    quint16 xfOf(quint32 look) const { return m_xfOfLook[look]; }

    // The globals' records of the looks, in the order readers expect: FONT,
    // FORMAT, XF (the built-in styles' ones, the default cell XF, then the
    // cells' own), STYLE, and PALETTE when the palette is not the default one.
    void write(ByteWriter& out) const;

    static constexpr quint16 DefaultCellXf = 15;

private:
    struct FontRecord {
        QString name;
        quint16 height = 0;
        bool bold = false;
        bool italic = false;
        quint16 colour = 0;  // palette place, or the automatic colour

        std::strong_ordering operator<=>(const FontRecord&) const = default;
    };
    struct XfRecord {
        quint16 font = 0;
        quint16 format = 0;
        quint8 alignment = 0;
        quint8 rotation = 0;
        quint8 attributes = 0;  // which of them differ from the Normal style
        quint32 borderLines = 0;
        quint32 borderColoursAndFill = 0;
        quint16 fillColours = 0;

        auto operator<=>(const XfRecord&) const = default;
    };

    void placeColours(const QList<quint32>& wanted);
    quint8 paletteIndex(quint32 rgb) const;
    quint8 nearestIndex(quint32 rgb) const;
    quint16 fontIndex(const Font& font);
    quint16 formatIndex(const QString& code);
    XfRecord xfRecord(const Look& look);

    std::array<quint32, 56> m_palette;
    bool m_paletteChanged = false;
    std::map<quint32, quint8> m_colours;  // 0xRRGGBB -> palette place
    std::map<FontRecord, quint16> m_fontIndexes;
    QList<FontRecord> m_fonts;  // the cells' own, in index order
    std::map<QString, quint16> m_formatIndexes;
    QList<QString> m_formats;  // in index order
    XfRecord m_defaultXf;  // the default cell XF's
    std::map<XfRecord, quint16> m_xfIndexes;
    QList<XfRecord> m_xfs;  // the cells' own, in XF order after the default cell XF
    std::vector<quint16> m_xfOfLook;
    QString m_refusal;
};

}  // namespace xls
