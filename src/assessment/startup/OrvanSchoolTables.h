#pragma once

#include <QStringList>

namespace assessment {

// The school tables OrvanMain's queries need: the start-up refuses a file
// that lacks one, before anything is written into it.
QStringList OrvanSchoolTables();

}  // namespace assessment
