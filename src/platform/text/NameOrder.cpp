#include "platform/text/NameOrder.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace text {
namespace {

constexpr char32_t lowerAscii(char32_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

// Letters whose mark is part of the letter rather than an accent added to
// it, so that no decomposition parts them from their base letters.
QStringView baseLettersOf(char32_t folded)
{
    switch (folded) {
    case U'ø': return u"o";
    case U'đ':
    case U'ð': return u"d";
    case U'ł': return u"l";
    case U'ħ': return u"h";
    case U'ı': return u"i";
    case U'æ': return u"ae";
    case U'œ': return u"oe";
    case U'ß': return u"ss";
    case U'þ': return u"th";
    default: return {};
    }
}

// The text as the comparison reads it: accents dropped, letters in one case.
QString folded(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            continue;
        default:
            break;
        }
        const char32_t lower = QChar::toCaseFolded(c);
        if (const QStringView letters = baseLettersOf(lower); !letters.isEmpty())
            result += letters;
        else
            result += QChar::fromUcs4(lower);
    }
    return result;
}

int sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

QString nameAsCompared(QStringView name) { return folded(name); }

int compareNames(QStringView a, QStringView b)
{
    // Names are mostly plain letters, each its own folded self: they are
    // compared as they stand up to the first other character, from where
    // the rest of both is folded and compared.
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i < common; ++i) {
        const char16_t ca = a[i].unicode();
        const char16_t cb = b[i].unicode();
        if (ca >= 0x80 || cb >= 0x80)
            return sign(folded(a.sliced(i)).compare(folded(b.sliced(i))));
        if (const char32_t la = lowerAscii(ca), lb = lowerAscii(cb); la != lb)
            return la < lb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // A plain letter after the shorter name's end makes the longer one come
    // after it; an accent alone there may fold away.
    const QStringView rest = a.size() > b.size() ? a.sliced(i) : b.sliced(i);
    if (rest.front().unicode() < 0x80)
        return a.size() > b.size() ? 1 : -1;
    return sign(folded(a.sliced(i)).compare(folded(b.sliced(i))));
}

int compareNamesUtf8(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i < common; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca >= 0x80 || cb >= 0x80)
            break;
        if (const char32_t la = lowerAscii(ca), lb = lowerAscii(cb); la != lb)
            return la < lb ? -1 : 1;
    }
    if (i == common && a.size() == b.size())
        return 0;
    // Every byte before i was a character of its own.
    return compareNames(QString::fromUtf8(a.sliced(i)), QString::fromUtf8(b.sliced(i)));
}

}  // namespace text
