#pragma once

#include "common/chooser/ChoiceStore.h"

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace appraisal {

// The post levels an appraised educator's appraiser may hold, decided by the
// educator's designation (Actual and Acting, compared as exact text).
struct PostLevelRule {
    enum class Kind { Any, OneOf, AllBut };
    Kind kind = Kind::Any;
    QStringList levels;

    bool operator==(const PostLevelRule&) const = default;
};

PostLevelRule AppraiserPostLevelRule(const QString& actual, const QString& acting);

// Who may appraise the educator: anyone else whose post level the
// designation allows. Reads the educator's row whatever its status; a
// missing row throws db::DbError.
chooser::SqlCondition AppraiserCandidates(const db::Connection& connection, qint64 edId);

}  // namespace appraisal
