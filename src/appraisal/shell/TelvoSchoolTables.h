#pragma once

#include <QStringList>

namespace appraisal {

// The school tables TelvoMain's queries need: the start-up refuses a file
// that lacks one, before anything is written into it. __Patches is not
// among them: the sign-in reads it, and a school without it signs in at
// patch level 11.5.
QStringList TelvoSchoolTables();

}  // namespace appraisal
