/*
 * Turns the print dialog's raw inputs into checked values. Margin texts become numbers, read first
 * in the user's locale and then in the C locale. The first faulty margin is found in two passes,
 * and millimetres become whole twips. A page-number position becomes a header or footer text, and
 * the confirmation question is built from the copies and pages. The functions share no state and
 * may be called in any order.
 */
#include "common/PrintOptions.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

std::optional<double> MarginValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The user's own decimal separator, and the point that every keyboard has.
    for (QLocale locale : {QLocale(), QLocale::c()}) {
        // Group separators are refused, so a text with grouping in it fails in that locale instead
        // of passing as a larger number.
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const double value = locale.toDouble(trimmed, &ok);
        // An infinite or NaN result counts as no number, and the loop goes on to the next locale.
        if (ok && std::isfinite(value))
            return value;
    }
    return std::nullopt;
}

std::optional<Margin> FirstMarginAtFault(const std::array<QString, MarginCount>& texts)
{
    for (int i = 0; i < MarginCount; ++i) {
        if (!MarginValue(texts[i]))
            return static_cast<Margin>(i);
    }
    // Runs only once every text has parsed, so the dereference below always has a value. For
    // example, {"10", "99", "abc", "5"} reports Left for "abc", not Bottom for 99.
    for (int i = 0; i < MarginCount; ++i) {
        const double value = *MarginValue(texts[i]);
        if (value < 0 || value > LargestMarginMm)
            return static_cast<Margin>(i);
    }
    return std::nullopt;
}

int MillimetresToTwips(double mm) { return static_cast<int>(std::lround(mm * 1440 / 25.4)); }

std::optional<PageNumberText> PageNumberTextFor(PageNumberPosition position)
{
    // The prefix follows the horizontal part of the position (/l left, /c centre, /r right). The
    // rest of the text is the same for all six positions.
    const QString pageOfPages = u"Page /p of /pc"_s;
    switch (position) {
    case PageNumberPosition::DoNotPrint:
        return std::nullopt;
    case PageNumberPosition::TopLeft:
        return PageNumberText{true, u"/l"_s + pageOfPages};
    case PageNumberPosition::TopCentre:
        return PageNumberText{true, u"/c"_s + pageOfPages};
    case PageNumberPosition::TopRight:
        return PageNumberText{true, u"/r"_s + pageOfPages};
    case PageNumberPosition::BottomLeft:
        return PageNumberText{false, u"/l"_s + pageOfPages};
    case PageNumberPosition::BottomCentre:
        return PageNumberText{false, u"/c"_s + pageOfPages};
    case PageNumberPosition::BottomRight:
        return PageNumberText{false, u"/r"_s + pageOfPages};
    }
    // Reached only for a value outside the listed positions, such as one made by a cast.
    return std::nullopt;
}

// For example, 2 copies of 3 pages give "Number of Copies selected 2.", a blank line, "Your
// printout is 3 pages long (6 in Total).", a blank line and the question. With 1 copy of 1 page
// the text is just "Your printout is 1 page long." and the question.
QString PrintConfirmation(int copies, int pages)
{
    const QString paragraph = u"\r\n\r\n"_s;
    QString text;
    if (copies > 1)
        text += u"Number of Copies selected %1."_s.arg(copies) + paragraph;
    text += u"Your printout is %1 page"_s.arg(pages);
    if (pages > 1)
        text += u"s"_s;
    text += u" long"_s;
    if (copies > 1)
        text += u" (%1 in Total)"_s.arg(copies * pages);
    text += u"."_s + paragraph + u"Do you want to continue?"_s;
    return text;
}
