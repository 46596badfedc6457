#pragma once

#include <QHash>
#include <QString>

#include <cstddef>
#include <list>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// The prepared statements of one connection, kept by their SQL text so that
// a statement run again is not parsed again. When the cache is full the
// statement used least recently goes.
class StatementCache {
public:
    static constexpr std::size_t Capacity = 64;

    // A prepared statement lent for one run. When the lease ends the
    // statement is reset and its parameters cleared for the next run; one the
    // cache does not keep is finalized.
    class Lease {
    public:
        Lease() = default;
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        sqlite3_stmt* get() const { return m_stmt; }

    private:
        friend class StatementCache;
        void release();

        sqlite3_stmt* m_stmt = nullptr;
        bool* m_lent = nullptr;  // the cache's flag for it; null for a statement of its own
    };

    StatementCache() = default;
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // Lends the statement of sql prepared on db, preparing it when the cache
    // has no idle one. Returns SQLite's result code; on SQLITE_OK the lease
    // holds the statement, and trailingText tells whether text other than
    // blanks follows the first statement of sql (such a statement is never
    // kept).
    int prepare(sqlite3* db, const QString& sql, Lease& lease, bool& trailingText);

    // Finalizes every statement kept; none may be lent out.
    void clear();

private:
    struct Entry {
        QString sql;
        sqlite3_stmt* statement = nullptr;
        bool lent = false;
    };
    using Entries = std::list<Entry>;  // the most recently used first

    void evictIdle();

    Entries m_entries;
    QHash<QString, Entries::iterator> m_index;
};

}  // namespace db
