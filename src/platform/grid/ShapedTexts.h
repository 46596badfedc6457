#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class QRect;

namespace grid {

// Texts laid out once and drawn wherever they recur: a printed grid repeats
// its names, grades and scores down its columns, and laying a text out
// (shaping its glyphs) costs as much as drawing it. Drawing gives what
// QPainter::drawText(rect, flags, text) gives, for the flags a cell's text
// uses. Only the texts drawn lately are kept, so a long print keeps a
// bounded number of them.
class ShapedTexts {
public:
    ShapedTexts();
    ~ShapedTexts();
    ShapedTexts(const ShapedTexts&) = delete;
    ShapedTexts& operator=(const ShapedTexts&) = delete;

    // With the painter's font and pen, as drawText does.
    void draw(QPainter& painter, const QRect& rect, int flags, const QString& text);

private:
    struct Shaped;
    struct Key {
        QString text;
        int font = 0;   // index into m_fonts
        int flags = 0;  // those that change the layout
        int width = 0;  // of the lines, when the text wraps
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed)
        {
            return qHashMulti(seed, key.text, key.font, key.flags, key.width);
        }
    };

    // The text's layout when it was drawn lately; null the first time, when
    // it is only noted: most texts drawn once are never drawn again (names,
    // row numbers), and the painter draws those as quickly by itself.
    const Shaped* recurring(QPainter& painter, const QRect& rect, int flags, const QString& text);
    static std::shared_ptr<const Shaped> layOut(QPainter& painter, const QRect& rect, int flags, const QString& text);
    int fontIndex(const QFont& font);

    const QPaintDevice* m_device = nullptr;  // the texts are laid out for it
    std::vector<QFont> m_fonts;
    // The texts drawn lately, and those drawn before them: a text not drawn
    // again in two turns of the recent ones is dropped. A text drawn once has
    // no layout yet.
    QHash<Key, std::shared_ptr<const Shaped>> m_recent;
    QHash<Key, std::shared_ptr<const Shaped>> m_older;
};

}  // namespace grid
