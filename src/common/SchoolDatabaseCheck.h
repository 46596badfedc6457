#pragma once

#include <QString>
#include <QStringList>

namespace db {
class DbError;
}

// Whether a chosen file is a sound school database for the program, checked
// before anything is written into it. Each program names the school tables
// it reads.
class SchoolDatabaseCheck {
public:
    explicit SchoolDatabaseCheck(QStringList schoolTables);

    // Opens the file with the password and throws db::DbError naming what
    // failed: a missing, empty or foreign file, a wrong password, a damaged
    // file (its password check, or SQLite's quick check), a school table
    // missing. Writes nothing. Answers whether the file can be written (not
    // read-only, its folder open to the journal).
    bool check(const QString& path, const QString& password) const;

    // Whether a refusal of check() says the file is no school database at
    // all, rather than a school database that cannot be used now or with
    // this password: held by another process, holding an unfinished save
    // this user cannot undo, made with another database password, or with a
    // damaged password check.
    static bool isNotASchoolDatabase(const db::DbError& refusal);

private:
    QStringList m_schoolTables;
};
