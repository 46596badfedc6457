#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace scoring {

// What the per-educator windows head their sheets with: the educator's row
// of Educators as stored. Each window reads the post level by its own rule.
struct EducatorRow {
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
std::optional<EducatorRow> ReadEducatorRow(const db::Connection& connection, qint64 educatorId);

}  // namespace scoring
