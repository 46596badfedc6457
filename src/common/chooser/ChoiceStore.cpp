/*
 * Stores which persons an owner has chosen for a year, as rows of a choices table that joins an
 * owner column to a member column pointing into a persons table. selected remembers that slice
 * through SliceSave before reading the chosen persons. available lists current persons not yet
 * chosen. save replaces the whole slice with the given members, and is refused when another user
 * changed it after the load. selected must therefore run before save for the same owner and year,
 * or the slice is not remembered.
 */
#include "common/chooser/ChoiceStore.h"

#include "platform/db/Connection.h"
#include "platform/db/RowReader.h"
#include "platform/db/SqlNames.h"

using namespace Qt::StringLiterals;

namespace chooser {
namespace {
// Status "A" marks an archived person, ignoring case and surrounding white space. The result is
// passed only to SelectedText.
bool isArchived(const QString& status) { return status.trimmed().compare(u"A"_s, Qt::CaseInsensitive) == 0; }
}  // namespace

ChoiceStore::ChoiceStore(PersonTable persons, ChoiceTable choices)
    : m_persons(std::move(persons)), m_choices(std::move(choices))
{
}

SliceKey ChoiceStore::choiceOf(qint64 owner, qint64 year) const
{
    // remember and save must get equal keys: the owner column and DataYear, with their values.
    return {m_choices.table, {{m_choices.ownerColumn, owner}, {u"DataYear"_s, year}}};
}

std::vector<Entry> ChoiceStore::selected(const db::Connection& connection, qint64 owner, qint64 year)
{
    // Remembering first is what lets a later save notice a change made after this load.
    m_saved.remember(connection, {choiceOf(owner, year)});
    const QString sql = u"SELECT p.%1 AS PersonKey, p.SName, p.Initials, p.Status FROM %2 AS c "
                        u"INNER JOIN %3 AS p ON c.%4 = p.%1 WHERE c.%5 = ? AND c.DataYear = ? "
                        u"ORDER BY p.Status, p.SName COLLATE NAMES, p.Initials COLLATE NAMES"_s
                            .arg(db::quoteName(m_persons.keyColumn), db::quoteName(m_choices.table),
                                 db::quoteName(m_persons.table), db::quoteName(m_choices.memberColumn),
                                 db::quoteName(m_choices.ownerColumn));
    std::vector<Entry> entries;
    connection.queryRows(sql, {owner, year}, [&entries](const db::RowReader& row) {
        entries.push_back({SelectedText(row.text(1), row.text(2), isArchived(row.text(3))), row.integer(0)});
    });
    return entries;
}

std::vector<Entry> ChoiceStore::available(const db::Connection& connection, qint64 owner, qint64 year,
                                          const SqlCondition& condition) const
{
    // NOT EXISTS rather than NOT IN: a stored member that is Null must not
    // empty the list.
    QString sql = u"SELECT p.%1 AS PersonKey, p.SName, p.Initials FROM %2 AS p WHERE p.Status = 'C'"_s.arg(
        db::quoteName(m_persons.keyColumn), db::quoteName(m_persons.table));
    db::Params params;
    // An empty condition adds nothing. Otherwise its text is bracketed so that its ORs cannot
    // escape the Status test, and its parameters come first, matching the order of their
    // placeholders.
    if (!condition.sql.isEmpty()) {
        sql += u" AND ("_s + condition.sql + u")"_s;
        params = condition.params;
    }
    sql += u" AND NOT EXISTS (SELECT 1 FROM %1 AS c WHERE c.%2 = ? AND c.DataYear = ? AND c.%3 = p.%4)"
           u" ORDER BY p.SName COLLATE NAMES, p.Initials COLLATE NAMES"_s.arg(
               db::quoteName(m_choices.table), db::quoteName(m_choices.ownerColumn),
               db::quoteName(m_choices.memberColumn), db::quoteName(m_persons.keyColumn));
    // Bound last, for the NOT EXISTS placeholders that follow the condition's.
    params.push_back(owner);
    params.push_back(year);
    std::vector<Entry> entries;
    connection.queryRows(sql, params, [&entries](const db::RowReader& row) {
        entries.push_back({AvailableText(row.text(1), row.text(2)), row.integer(0)});
    });
    return entries;
}

SaveOutcome ChoiceStore::save(db::Connection& connection, qint64 owner, qint64 year,
                              const std::vector<qint64>& members)
{
    // Each member becomes a one-value row for the member column, and the slice key adds owner and
    // year. So members {7, 9} store two rows, one holding 7 and one holding 9.
    std::vector<db::Params> rows;
    rows.reserve(members.size());
    for (const qint64 member : members)
        rows.push_back({member});
    return m_saved.save(connection, {{choiceOf(owner, year), {m_choices.memberColumn}, rows}});
}

}  // namespace chooser
