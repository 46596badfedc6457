#pragma once

#include "platform/db/Value.h"

#include <QDate>

namespace assessment {

// The birth dates of the learners the Grade 1 sample is drawn from, both days
// included. Fixed for the instrument's cohort, whatever the year.
inline const QDate FirstSampleBirthDate{2017, 12, 10};
inline const QDate LastSampleBirthDate{2019, 8, 10};

// Whether a stored birth date (eight digits: year, month, day) is a real
// date inside the window. Null, a short text or a day that does not exist
// simply does not qualify.
bool BornInSampleWindow(const db::Value& birthDate);

}  // namespace assessment
