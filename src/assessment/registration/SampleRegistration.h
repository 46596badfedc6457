#pragma once

#include "common/SliceSave.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace assessment {

// The day a Register stores: its date in one fixed form ("yyyy/MM/dd",
// whatever the desktop's regional settings) and the data year.
struct RegistrationDay {
    QString date;
    qint64 dataYear = 0;

    static RegistrationDay of(const QDate& today);
};

// What a Register did.
struct RegisterResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    bool schoolInfoMissing = false;  // General_Info had no row: SchoolInfo left as it was
};

// The registration of a sample's present learners. Each sample row (the
// twelve cell texts of the sample grid) with an ID is one slice of
// Orvan_LearnerRegistration: its learner's rows of the day, year and
// language. Register replaces those slices, one row for each ticked learner
// and none for the others, and rewrites SchoolInfo, all in one transaction,
// refused when another user changed one of the slices since the sample was
// drawn (after the refusal the next Register writes over theirs).
class SampleRegistration {
public:
    // Takes the stored rows of the sample's slices: called when a sample is shown.
    void remember(const db::Connection& connection, const std::vector<QStringList>& rows, const RegistrationDay& day);

    // Adds PreviousPlacementofSchool when the table lacks it, then saves.
    // Throws db::DbError; a failure leaves the stored rows as they were.
    RegisterResult save(db::Connection& connection, const std::vector<QStringList>& rows, const RegistrationDay& day);

private:
    SliceSave m_saved;
    std::vector<SliceKey> m_remembered;
};

}  // namespace assessment
