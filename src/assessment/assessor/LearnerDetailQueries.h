#pragma once

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace assessment {

// A learner's particulars as the detail sheet shows them: the stored texts
// and the names of the learner's languages and class, a Null read as "".
struct LearnerDetails {
    QString firstName;
    QString surname;
    QString birthDate;  // yyyymmdd
    QString citizenship;
    QString homeLanguage;      // the stored code
    QString homeLanguageName;  // "" for a code without a name
    QString idNumber;
    QString instructionLanguage;  // the stored code
    QString instructionLanguageName;
    QString gender;
    QString grade;
    QString race;
    QString className;  // "" for a class not found
    QString lsenStatus;
};

// The particulars of a current learner whose language of instruction has a
// name; none for any other learner. Throws db::DbError.
std::optional<LearnerDetails> ReadLearnerDetails(const db::Connection& connection, qint64 learnerId);

}  // namespace assessment
