#pragma once

#include "appraisal/scoring/AppraisalVariant.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace scoring {

// An appraiser who is to be notified: "SURNAME, First" and the trimmed
// e-mail address (empty when the stored one is blanks only).
struct AppraiserRecipient {
    QString name;
    QString address;

    bool operator==(const AppraiserRecipient&) const = default;
};

// Row 1 of the sheet, the number of standards to page through and the
// appraisers to notify.
struct AppraisalHeader {
    QString name;      // D1
    QString idNumber;  // J1
    QString postLevel; // L1, as stored
    int standardCount = 0;
    std::vector<AppraiserRecipient> appraisers;
};

struct AppraisalHeaderResult {
    std::optional<AppraisalHeader> header;
    QString refusal;
};

// Reads the appraised educator and the current appraisers of the year with a
// stored address, in surname and first-name order. Database failures throw
// db::DbError.
AppraisalHeaderResult ReadAppraisalHeader(const db::Connection& connection, const AppraisalVariant& variant,
                                        qint64 educatorId, qint64 dataYear);

}  // namespace scoring
