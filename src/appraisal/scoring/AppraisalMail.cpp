/*
 * Turns one saved standard into a mailto link for the user's mail program. The recipients are the
 * appraisers with a non-empty address. The body walks the sheet's heading blocks and the saved
 * entries in step, listing each item's two scores, then the block's comments, then the total of
 * the annual scores. So entries must hold one element per rated item, in item order.
 */
#include "appraisal/scoring/AppraisalMail.h"

#include "appraisal/scoring/ScoreRules.h"

#include <QStringList>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace scoring {
namespace {

// An unscored item shows "-" rather than a blank.
QString scoreText(const QString& score) { return score.isEmpty() ? u"-"_s : score; }

QString body(const SavedStandardNotice& notice)
{
    const QString appraisal =
        notice.kind == AppraisalKind::Self ? u"Self Appraisal"_s : u"Development Appraisal"_s;
    QStringList lines{appraisal + u" of "_s + notice.educatorName.trimmed() + u", "_s +
                          QString::number(notice.dataYear),
                      notice.sheet->title, QString()};
    std::vector<QString> annual;
    std::size_t row = 0;
    for (const standards::HeadingBlock& block : notice.sheet->blocks) {
        lines << block.heading;
        for (const standards::RatedItem& item : block.items) {
            // row runs on across all blocks; at() throws if there are fewer entries than items.
            const ItemEntries& entry = notice.entries.at(row++);
            annual.push_back(entry.annual);
            lines << u"  "_s + item.descriptor + u": Mid-Year "_s + scoreText(entry.midYear) + u", Annual "_s +
                         scoreText(entry.annual);
        }
        if (!block.items.empty()) {
            // A block's comments are read from its first item only; row - size is that item's
            // index. For example, a 3-item block that ends with row at 5 starts at entry 2.
            const ItemEntries& first = notice.entries.at(row - block.items.size());
            if (!first.midYearComment.trimmed().isEmpty())
                lines << u"  Mid-Year Comments: "_s + first.midYearComment.trimmed();
            if (!first.annualComment.trimmed().isEmpty())
                lines << u"  Annual Comments: "_s + first.annualComment.trimmed();
        }
        lines << QString();
    }
    lines << u"TOTAL SCORES: "_s + QString::number(TotalOfScores(annual));
    return lines.join(u"\r\n"_s);
}

}  // namespace

QUrl AppraisalMailDraft(const std::vector<AppraiserRecipient>& appraisers, const SavedStandardNotice& notice)
{
    QStringList addresses;
    for (const AppraiserRecipient& appraiser : appraisers)
        if (!appraiser.address.isEmpty())
            addresses << appraiser.address;
    // No recipient or no sheet gives an empty URL, which the caller counts as nothing drafted.
    if (addresses.isEmpty() || notice.sheet == nullptr)
        return QUrl();
    QUrl url;
    url.setScheme(u"mailto"_s);
    // Set decoded, so that an address cannot add fields of its own.
    url.setPath(addresses.join(u","_s), QUrl::DecodedMode);
    QUrlQuery query;
    const QString subject = u"Telvo Appraisal: "_s + notice.educatorName.trimmed() + u", Performance Standard "_s +
                            QString::number(notice.standard) + u", "_s + QString::number(notice.dataYear);
    query.addQueryItem(u"subject"_s, QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    query.addQueryItem(u"body"_s, QString::fromLatin1(QUrl::toPercentEncoding(body(notice))));
    url.setQuery(query);
    return url;
}

}  // namespace scoring
