#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace educator {

// The educator's row of Educators as stored, which every per-educator window
// heads its sheet with; each reads the post level through PostLevelOf and
// keeps what it shows in a header of its own.
struct EducatorRecord {
    QString surname;
    QString initials;
    QString idNumber;
    QString persalNumber;
    db::Value postLevel;
    QString actualPost;
    QString actingPost;

    // Surname, one blank, initials.
    QString name() const;
    // The post level's text as stored; empty for Null.
    QString postLevelText() const;
};

// Empty when no educator has that EdID. Database failures throw db::DbError.
std::optional<EducatorRecord> ReadEducatorRecord(const db::Connection& connection, qint64 educatorId);

}  // namespace educator
