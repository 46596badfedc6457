#pragma once

#include <QRect>

#include <vector>

class QPainter;
class QPaintDevice;

namespace grid {

class SheetData;
struct Span;
struct SheetOptions;
struct CellFormat;

// A sheet laid out on printer pages. All sizes are twips; the painter's
// device gives the twips-to-device factor, the print area is measured from
// the painter's origin. Rows run down the pages first, then the columns
// across; the column headers repeat at the top of every page and the row
// headers at the left. Nothing is cut at a page's edge: a column wider than
// the page prints at the page's width, its text wrapped. No wrapped text is
// cut at its cell's bottom either: its rows grow on paper until every line
// is drawn, whatever height they have on screen.
class PrintLayout {
public:
    static constexpr double SmallestFitScale = 0.6;

    PrintLayout(const SheetData& sheet, const SheetOptions& options, const QRect& areaTwips);

    int pageCount() const;
    // The factor the grid is drawn at: below 1 only when printing to fit.
    double scale() const { return m_scale; }
    // page counts from 1.
    void drawPage(QPainter& painter, int page) const;

private:
    class PageFonts;
    class ColumnTexts;
    struct Band {
        size_t first = 0;  // index into m_rows or m_cols
        size_t last = 0;   // exclusive
    };

    // A column wider than room prints room wide, its text wrapped.
    void narrowWideColumns(int room);
    // Rows grow until every line of the texts that wrap in them is drawn:
    // text joined down several rows grows the last of them that prints.
    void growRowsToText();
    // The printed width and height of an area's columns and rows that print,
    // and the last of those rows (0 when none prints).
    struct Extent {
        int width = 0;
        int height = 0;
        int lastRow = 0;
    };
    Extent printedExtent(const Span& area) const;
    std::vector<Band> paginate(const std::vector<int>& items, bool rows, int room) const;
    // The offset of each row or column of the band on the page, indexed by
    // its number; -1 for those off the page.
    std::vector<int> place(const std::vector<int>& items, const Band& band, bool rows, int start, size_t count) const;
    int pageTextHeight() const;
    // The format an area's text prints in: wrapped in a column narrowed to
    // the page (wrapped holds the copy), else the cell's own.
    const CellFormat& printedFormat(const Span& area, CellFormat& wrapped) const;
    void drawPageText(QPainter& painter, const QString& codes, const QRect& band, int page) const;
    void drawCells(QPainter& painter, const Band& rows, const Band& cols) const;
    // With columnTexts, a text that can stick out of the cell only sideways
    // is left to it for drawing; otherwise the cell is drawn whole. The text
    // is laid out in layout (null: in rect), of which rect is the part on
    // this page.
    void drawCell(QPainter& painter, PageFonts& fonts, const QRect& rect, const CellFormat& format,
                  const QString& text, ColumnTexts* columnTexts = nullptr, const QRect& layout = QRect()) const;

    const SheetData& m_sheet;
    const SheetOptions& m_options;
    QRect m_area;
    std::vector<int> m_rows;  // the printed rows, 1-based
    std::vector<int> m_cols;
    // Sizes on paper, by row and column number (0: the headers): the
    // sheet's, but for the columns narrowed to the page and the rows grown
    // for their text.
    std::vector<int> m_rowHeights;
    std::vector<int> m_colWidths;
    std::vector<char> m_wrapped;  // by column number: narrowed to the page
    bool m_colHeaders = false;
    bool m_rowHeaders = false;
    double m_scale = 1.0;
    int m_headerBand = 0;
    int m_footerBand = 0;
    std::vector<Band> m_rowPages;
    std::vector<Band> m_colPages;
};

}  // namespace grid
