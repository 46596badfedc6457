#include "platform/text/WritableText.h"

namespace text {

namespace {

// What becomes of the UTF-16 unit at i.
enum class Fate {
    Kept,
    KeptWithNext,  // the first half of a whole character
    Replaced,      // half of a character, alone
    LeftOut,       // a control character that no reader shows
};

Fate fateAt(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return Fate::KeptWithNext;
    if (c.isSurrogate())
        return Fate::Replaced;
    if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r')
        return Fate::LeftOut;
    return Fate::Kept;
}

}  // namespace

QString writableText(const QString& text)
{
    // Most texts hold nothing to mend: they are only looked through, and
    // the copy starts at the first unit that changes.
    QString mended;
    bool mending = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Fate fate = fateAt(text, i);
        if (!mending && (fate == Fate::Replaced || fate == Fate::LeftOut)) {
            mended = text.left(i);
            mending = true;
        }
        switch (fate) {
        case Fate::KeptWithNext:
            if (mending)
                mended.append(text.mid(i, 2));
            ++i;
            break;
        case Fate::Kept:
            if (mending)
                mended.append(text.at(i));
            break;
        case Fate::Replaced: mended.append(QChar(QChar::ReplacementCharacter)); break;
        case Fate::LeftOut: break;
        }
    }
    return mending ? mended : text;
}

}  // namespace text
