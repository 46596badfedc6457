#pragma once

#include "schooldb/SchoolData.h"

namespace schooldb {

// The rows of the two kinds of school, for data year `year`, before writing.
SchoolData testSchoolData(int year, const Variants& variants);
SchoolData generatedSchoolData(int year, const GeneratedOptions& options);

}  // namespace schooldb
