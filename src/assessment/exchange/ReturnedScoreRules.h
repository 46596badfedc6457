#pragma once

#include "platform/db/Value.h"

#include <QSet>
#include <QString>

#include <optional>

namespace assessment {

// The school a file or a database names: its name and EMIS code as stored
// (a missing value reads as empty).
struct SchoolIdentity {
    QString name;
    QString emisCode;
};

// Whether a returned file's school is this school: by EMIS code, or by name
// where either side has no code. Blanks around a value and letter case do
// not count, as the school tables compare text without them.
bool IsSameSchool(const SchoolIdentity& file, const SchoolIdentity& own);
// The file's school for a message: name and EMIS code, saying which is missing.
QString DescribeSchool(const SchoolIdentity& school);

// Whether a stored value is a whole number: an integer, a real without a
// fraction, or a text of digits only (with its sign). Null, other text and
// binary data are not.
std::optional<qint64> WholeNumber(const db::Value& value);

// One answer of a returned file (a row of its score table) as read.
struct ReturnedAnswer {
    db::Value learner;
    db::Value keyQuestion;
    db::Value score;
};

// One final score of a returned file as read.
struct ReturnedFinalScore {
    db::Value learner;
    db::Value finalScore;
    db::Value maxScore;
};

// Why a returned row cannot be imported into this school, whose registered
// learners are given; empty when it can.
std::optional<QString> AnswerRefusal(const ReturnedAnswer& answer, const QSet<qint64>& registered);
std::optional<QString> FinalScoreRefusal(const ReturnedFinalScore& score, const QSet<qint64>& registered);

}  // namespace assessment
