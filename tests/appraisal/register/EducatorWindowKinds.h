#pragma once

#include "appraisal/register/RegisterCommandTable.h"
#include "support/EnumeratorName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// What a kind without a row in the register's table lacks, and where to
// add it.
inline std::string NoRowFault(EducatorWindow kind)
{
    return "window " + EnumeratorName(kind) +
           " has no row: add its row to RegisterCommandTable.h (object name, caption, kind, maker, routine, rule)";
}

// Every kind of the register's per-educator windows that a row of the
// register's table opens, first to last, for a test that loops over them. A
// kind without a row (and so without a window) fails the calling test by its
// name and is left out, so that the loop goes on with the others.
inline std::vector<EducatorWindow> EducatorWindowKinds()
{
    std::vector<EducatorWindow> kinds;
    for (int index = 0; index < EducatorWindowCount; ++index) {
        const auto kind = static_cast<EducatorWindow>(index);
        const auto opens = [&](const RegisterCommandRow& row) { return row.window == kind; };
        if (std::ranges::none_of(RegisterCommandTable, opens))
            ADD_FAILURE() << NoRowFault(kind);
        else
            kinds.push_back(kind);
    }
    return kinds;
}
