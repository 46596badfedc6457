/*
 * Holds the rules for score cells: which entries the sheet accepts, and how a cell's score becomes
 * its stored number, turns back into cell text, and adds into the annual total.
 */
#include "appraisal/scoring/ScoreRules.h"

#include "common/LeadingNumber.h"

using namespace Qt::StringLiterals;

namespace scoring {

ScoreRuling JudgeScoreChange(int col, int row, const QString& text, const QString& midYearText)
{
    // Header rows and every other column get the default ruling, NotAScoreCell, with no text and
    // no message.
    if (row < FirstItemRow || (col != MidYearCol && col != AnnualCol))
        return {};
    const QString score = text.trimmed();
    if (score.isEmpty())
        return {ScoreVerdict::Accepted, QString(), QString()};
    // Only a single character 1 to 4 after trimming passes: " 3 " is accepted as "3", while "0",
    // "5", "12" and "3a" are refused.
    const bool inList = score.size() == 1 && score[0] >= QLatin1Char('1') && score[0] <= QLatin1Char('4');
    if (!inList)
        return {ScoreVerdict::Refused, QString(), u"A score must be 1, 2, 3 or 4."_s};
    // Emptiness was checked first, so clearing an annual score is accepted even while the mid-year
    // score is empty.
    if (col == AnnualCol && midYearText.trimmed().isEmpty()) {
        return {ScoreVerdict::Refused, QString(),
                u"The Mid Year Appraiser Score must be captured before the Annual Appraiser score can be captured."_s};
    }
    return {ScoreVerdict::Accepted, score, QString()};
}

qint64 StoredScore(const QString& cellText) { return LeadingNumber(cellText); }

QString ShownScore(const db::Value& stored)
{
    if (stored.isNull())
        return QString();
    bool whole = false;
    // A stored 3 shows as "3" and 7 as "7"; 0 and -2 fail the test above 0, and "2.5" fails the
    // whole-number parse, so they show as the empty cell.
    const qint64 value = stored.toString().trimmed().toLongLong(&whole);
    return whole && value > 0 ? QString::number(value) : QString();
}

qint64 TotalOfScores(const std::vector<QString>& annualTexts)
{
    qint64 total = 0;
    for (const QString& text : annualTexts) {
        const qint64 value = LeadingNumber(text);
        // Cells without a positive leading number add nothing: "3", "" and "4" total 7.
        if (value > 0)
            total += value;
    }
    return total;
}

}  // namespace scoring
