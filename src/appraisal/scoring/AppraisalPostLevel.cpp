#include "appraisal/scoring/AppraisalPostLevel.h"

#include <QString>

#include <cmath>

namespace scoring {

double PostLevelValue(const db::Value& postLevel)
{
    if (postLevel.isNull())
        return 0;
    QString text = postLevel.toString();
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    qsizetype end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    bool point = false;
    for (; end < text.size(); ++end) {
        const QChar c = text[end];
        if (c == QLatin1Char('.') && !point)
            point = true;
        else if (!(c.unicode() < 128 && c.isDigit()))
            break;
    }
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    return ok ? value : 0;
}

std::optional<AppraisalPostLevel> ReadAppraisalPostLevel(const db::Value& postLevel)
{
    const double value = PostLevelValue(postLevel);
    if (value < 1 || value > 5 || std::floor(value) != value)
        return std::nullopt;
    const int level = static_cast<int>(value);
    if (level <= 2)
        return AppraisalPostLevel{level, StandardFamily::PostLevels1to2, level == 1 ? 5 : 6};
    return AppraisalPostLevel{level, StandardFamily::PostLevels3to5, 7};
}

}  // namespace scoring
