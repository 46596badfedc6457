#pragma once

#include "appraisal/scoring/AppraisalHeader.h"
#include "appraisal/scoring/SavedScores.h"
#include "appraisal/standards/StandardRows.h"

#include <QUrl>

#include <vector>

namespace scoring {

// What the notification of one saved standard says.
struct SavedStandardNotice {
    AppraisalKind kind = AppraisalKind::Self;
    QString educatorName;
    qint64 dataYear = 0;
    int standard = 0;
    const standards::StandardSheet* sheet = nullptr;
    std::vector<ItemEntries> entries;  // as saved, one per item in row order
};

// The new message to the appraisers with an address: its subject names the
// educator, the standard and the year, its body gives the standard's scores
// and comments as saved. Empty when no appraiser has an address.
QUrl AppraisalMailDraft(const std::vector<AppraiserRecipient>& appraisers, const SavedStandardNotice& notice);

}  // namespace scoring
