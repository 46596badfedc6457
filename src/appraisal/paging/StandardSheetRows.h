#pragma once

// What the sheets of the paged-standard windows share: fixed rows 1 to 8 (row
// 8 the hidden template row), item rows from row 9 on, each a copy of the
// template row, and one last row that always stays last.
namespace appraisal::standardsheet {

inline constexpr int TemplateRow = 8;
inline constexpr int FirstItemRow = 9;
inline constexpr int FixedRows = 9;

}  // namespace appraisal::standardsheet
