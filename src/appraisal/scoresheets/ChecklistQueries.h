#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace scoresheets {

struct ChecklistItem {
    qint64 itemId = 0;
    QString description;

    bool operator==(const ChecklistItem&) const = default;
};

// A stored answer: 1 Yes, 2 No, anything else no answer.
struct ChecklistAnswer {
    qint64 itemId = 0;
    qint64 status = 0;
    QString comment;
};

// The questions of the range in item order, their texts cleaned.
std::vector<ChecklistItem> ReadChecklistItems(const db::Connection& connection, std::pair<qint64, qint64> range);

// The educator's stored answers of the year in item order, comments cleaned.
std::vector<ChecklistAnswer> ReadChecklistAnswers(const db::Connection& connection, qint64 dataYear,
                                                  qint64 educatorId);

}  // namespace scoresheets
