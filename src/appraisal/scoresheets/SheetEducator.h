#pragma once

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace scoresheets {

// The educator a per-educator sheet is headed with: name, ID and persal
// numbers and the post level as stored, and the post level read as a number,
// 1 to 5.
struct SheetEducator {
    QString name;
    QString idNumber;
    QString persalNumber;
    QString postLevel;
    int level = 0;
};

struct SheetEducatorResult {
    std::optional<SheetEducator> educator;
    QString refusal;  // the message when there is no educator
};

// Reads the educator by EdID: "Error Loading Selected Educator" when there
// is no such row, "Invalid PostLevel for Educator." when its post level is
// not 1 to 5. Database failures throw db::DbError.
SheetEducatorResult ReadSheetEducator(const db::Connection& connection, qint64 educatorId);

}  // namespace scoresheets
