/*
 * Builds the texts of the notification mode, in which a save also drafts e-mails to the educator's
 * appraisers. It covers whether the mode is offered, the Save caption, the one-time notice, the
 * question before a save and the message after it. Every multi-line text is joined with CR LF.
 */
#include "appraisal/scoring/NotificationMode.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scoring {
namespace {
const QString kCrLf = u"\r\n"_s;
const QString kOutlookLines = u"Please make sure that Outlook is open."_s + kCrLf +
                              u"If you get a message 'A program is trying \u2026', please allow access."_s;
}  // namespace

bool NotificationOffered(qint64 userEducatorId, qint64 educatorId, const std::vector<AppraiserRecipient>& appraisers)
{
    // True only when the user is the educator being appraised and the appraiser list is not empty;
    // the list is not looked into beyond that.
    return userEducatorId == educatorId && !appraisers.empty();
}

QString SaveCaption(bool notificationMode) { return notificationMode ? u"Save && Notify"_s : u"Save"_s; }

QString NotificationNotice() { return kOutlookLines; }

QString SaveQuestion(bool notificationMode, const std::vector<AppraiserRecipient>& appraisers)
{
    const QString closing = u"Save Data ?"_s + kCrLf + kCrLf + u"Are you Sure ?"_s;
    if (!notificationMode)
        return closing;
    // In the mode the question reads: this heading line, one line per appraiser as "  - name
    // (address)", the Outlook lines, a blank line, then the closing question. With no appraisers
    // only the heading precedes the Outlook lines.
    QStringList lines{u"Email Notification will be sent to your Appraiser Members:"_s};
    for (const AppraiserRecipient& appraiser : appraisers)
        lines << u"  - "_s + appraiser.name + u" ("_s + appraiser.address + u")"_s;
    lines << kOutlookLines << QString() << closing;
    return lines.join(kCrLf);
}

QString NotifiedSaveMessage(const std::vector<AppraiserRecipient>& appraisers, bool drafted)
{
    const QString saved = u"Your Information has been Saved."_s + kCrLf + kCrLf;
    // The checks run in order, so a list without any address wins over a failed draft: an empty
    // list also gives the "No Email" message, whatever drafted says.
    const bool anyAddress = std::any_of(appraisers.begin(), appraisers.end(),
                                        [](const AppraiserRecipient& a) { return !a.address.isEmpty(); });
    if (!anyAddress)
        return saved + u"However No Email was sent (error: Unable to get Emails)."_s;
    if (!drafted)
        return saved + u"No mail program could be opened, so no message was drafted."_s;
    return saved + u"If the system was able to send Emails, please look in your Drafts or Inbox folders."_s + kCrLf +
           u"You can review and send the Emails."_s;
}

}  // namespace scoring
