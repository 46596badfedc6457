/*
 * Keeps prepared statements by their SQL text, in a list ordered most recent first, with a hash
 * from text to list node for lookup. prepare() either lends an idle cached statement and moves it
 * to the front, or prepares a new one and caches it. Lease::release() resets a cached statement
 * and clears its flag so it can be lent again. Text that is already lent gets a separate
 * statement, which its lease finalizes.
 */
#include "platform/db/StatementCache.h"

#include <QByteArray>

#include <sqlite3.h>

namespace db {

StatementCache::Lease::~Lease() { release(); }

void StatementCache::Lease::release()
{
    if (m_stmt == nullptr)
        return;
    if (m_lent != nullptr) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        *m_lent = false;
    } else {
        sqlite3_finalize(m_stmt);
    }
    m_stmt = nullptr;
    m_lent = nullptr;
}

StatementCache::~StatementCache() { clear(); }

void StatementCache::clear()
{
    for (const Entry& entry : m_entries)
        sqlite3_finalize(entry.statement);
    m_entries.clear();
    m_index.clear();
}

int StatementCache::prepare(sqlite3* db, const QString& sql, Lease& lease, bool& trailingText)
{
    lease.release();
    trailingText = false;
    if (const auto found = m_index.find(sql); found != m_index.end() && !found.value()->lent) {
        // splice keeps list iterators valid, so the index still points at this node.
        m_entries.splice(m_entries.begin(), m_entries, found.value());
        Entry& entry = m_entries.front();
        entry.lent = true;
        lease.m_stmt = entry.statement;
        lease.m_lent = &entry.lent;
        return SQLITE_OK;
    }

    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &statement, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return rc;
    }
    lease.m_stmt = statement;
    trailingText = tail != nullptr && !QByteArray(tail).trimmed().isEmpty();
    // A statement already lent out (a run inside a run of the same text)
    // gets a copy of its own for this run only.
    if (trailingText || statement == nullptr || m_index.contains(sql))
        return SQLITE_OK;
    m_entries.push_front(Entry{sql, statement, true});
    m_index.insert(sql, m_entries.begin());
    lease.m_lent = &m_entries.front().lent;
    evictIdle();
    return SQLITE_OK;
}

void StatementCache::evictIdle()
{
    if (m_entries.size() <= Capacity)
        return;
    // Scans from the least recently used end for an idle entry. If every entry is lent, none is
    // removed and the cache stays above Capacity.
    for (auto it = std::prev(m_entries.end());; --it) {
        if (!it->lent) {
            sqlite3_finalize(it->statement);
            m_index.remove(it->sql);
            m_entries.erase(it);
            return;
        }
        if (it == m_entries.begin())
            return;
    }
}

}  // namespace db
