#pragma once

namespace db {
class Connection;
}

// Checks the seven reference tables of a database against the appraisal
// instrument, written out here independently of the program's own source:
// row counts, keys, letters and numbering with its one gap, the texts given
// to the letter (blanks, typographic apostrophes and dashes included), the
// stored-blank rules and the sums of maximum scores. Reports through
// GoogleTest expectations.
void ExpectTelvoReferenceRows(const db::Connection& database);
