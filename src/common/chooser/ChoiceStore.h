#pragma once

#include "common/SliceSave.h"
#include "common/chooser/ChooserEntry.h"
#include "platform/db/Value.h"

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace chooser {

// The host table the people come from: its name and key column. It has the
// columns SName, Initials and Status ("C" current, "A" archived).
struct PersonTable {
    QString table;
    QString keyColumn;
};

// The table that holds the year's choice: one row per chosen person, with
// DataYear, the record whose people are chosen (owner) and the person (member).
struct ChoiceTable {
    QString table;
    QString ownerColumn;
    QString memberColumn;
};

// A condition on the people offered, on the person table under the alias
// "p", with its values as parameters. Empty: no condition.
struct SqlCondition {
    QString sql;
    db::Params params;
};

// The reads and the write of a chooser's year: what is stored, who may still
// be chosen, and the replacement of the stored choice as it was read.
class ChoiceStore {
public:
    ChoiceStore(PersonTable persons, ChoiceTable choices);

    // The people stored for the owner and year that still have a row in the
    // person table, archived ones first, then by surname and initials. The
    // stored choice is remembered first, for save().
    std::vector<Entry> selected(const db::Connection& connection, qint64 owner, qint64 year);

    // The current people meeting the condition that are not stored for the
    // owner and year, by surname and initials.
    std::vector<Entry> available(const db::Connection& connection, qint64 owner, qint64 year,
                                 const SqlCondition& condition) const;

    // Replaces the owner's rows of the year with one row per member through
    // the shared slice save: refused, writing nothing, when another user
    // changed them since selected() read them; on a failure (thrown) the
    // stored rows stay as they were.
    SaveOutcome save(db::Connection& connection, qint64 owner, qint64 year, const std::vector<qint64>& members);

private:
    SliceKey choiceOf(qint64 owner, qint64 year) const;

    PersonTable m_persons;
    ChoiceTable m_choices;
    SliceSave m_saved;
};

}  // namespace chooser
