#pragma once

#include "appraisal/scoring/AppraisalHeader.h"

#include <QString>

#include <vector>

namespace scoring {

// The notification mode is offered to the appraised educator alone, and only
// when an appraiser with an address is to be notified.
bool NotificationOffered(qint64 userEducatorId, qint64 educatorId, const std::vector<AppraiserRecipient>& appraisers);

// The Save button's caption ("&&" shows one ampersand).
QString SaveCaption(bool notificationMode);

// Shown the first time the user ticks the box in an opening of the window.
QString NotificationNotice();

// The question before a save; in the notification mode it lists the
// appraisers first.
QString SaveQuestion(bool notificationMode, const std::vector<AppraiserRecipient>& appraisers);

// The message after a save in the notification mode. It speaks of e-mails
// in the user's mail program only when a draft was opened there.
QString NotifiedSaveMessage(const std::vector<AppraiserRecipient>& appraisers, bool drafted);

}  // namespace scoring
