#pragma once

#include "platform/text/UserFacingError.h"

#include <QString>

namespace db {

// The error numbers the programs report for failures of their own checks. They
// are the numbers the school administration database's users know for these
// failures, so an error report names a failure by a number they recognise.
namespace ErrorNumber {
inline constexpr long NoCurrentRecord = 3021;
inline constexpr long FileNotFound = 3024;
inline constexpr long NotValidPassword = 3031;
inline constexpr long TableExists = 3010;
inline constexpr long DuplicateKey = 3022;
inline constexpr long FileInUse = 3045;
inline constexpr long ReadOnlyDatabase = 3027;
inline constexpr long ItemNotFound = 3265;
inline constexpr long TableNotFound = 3078;
inline constexpr long UnrecognizedFormat = 3343;
inline constexpr long InvalidName = 3125;
inline constexpr long NotOpen = 3704;
inline constexpr long DiskFull = 3026;
inline constexpr long PathNotFound = 3044;
inline constexpr long InvalidUseOfNull = 94;
}  // namespace ErrorNumber

// What a user is told of a school database that can only be read here: by the
// database layer when a write is refused, and by the programs before they try.
inline QString readOnlyNotice()
{
    return QStringLiteral("The school database can only be read here: nothing you change can be saved.");
}

// What a user is told of a database file that still holds a save cut off
// before its end, when this user may not change the file: nothing reads it
// until the save is undone, which the first open by a user who may change
// the file does by itself.
inline QString unfinishedSaveNotice(const QString& path)
{
    return QStringLiteral("The database file '%1' holds an unfinished save that must be undone before it can be "
                          "used: open it once as a user who may change the file and its folder.")
        .arg(path);
}

// What a user is told of a database file whose password check is not the
// installation's: the password is a setting of the installation, which the
// user never typed. `file` names the file for the user ("The school database").
inline QString otherInstallationNotice(const QString& file)
{
    return QStringLiteral("%1 belongs to an installation with another database password (the installation's "
                          "Database Password setting), so it cannot be opened here. Nothing was changed.")
        .arg(file);
}

// A failure of the database layer. The description never holds a password or
// a bound value; it names files and SQL objects only.
class DbError : public text::UserFacingError {
public:
    DbError(long number, const QString& description);

    long number() const { return m_number; }

private:
    long m_number;
};

// A database that another user holds: the failure passes when they are done,
// so callers tell it apart from a file that cannot be used at all.
class DatabaseInUse : public DbError {
public:
    using DbError::DbError;
};

// What a user is told of a database that another user holds.
inline QString databaseInUseNotice()
{
    return QStringLiteral("The school database is in use by another user. Please try again in a moment.");
}

}  // namespace db
