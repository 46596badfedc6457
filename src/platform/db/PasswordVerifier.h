#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QString>

namespace db {

// The table that holds a database file's password verifier: a salted hash of
// the password, never the password itself.
inline constexpr char kVerifierTable[] = "Hollin_DbSecurity";

// The refusal of a file whose password check cannot be read: a damaged file,
// which no password opens. Its own type, because the number it carries is the
// one of any file the engine cannot read, and callers tell the user the two
// apart.
class DamagedPasswordCheck : public DbError {
public:
    using DbError::DbError;
};

QString makePasswordVerifier(const QString& password, VerifierStrength strength);
// Gives the open database the check of the password, in place of any it
// carried; an empty password leaves it with none.
void StorePasswordVerifier(Connection& connection, const QString& password, VerifierStrength strength);
bool passwordMatchesVerifier(const QString& password, const QString& verifier);
// Forgets the checks that passed in this run, as a program just started has
// none: for benchmarks of what a user's first open costs.
void forgetPassedPasswordChecksForTesting();
// Whether the text is a hash of the form makePasswordVerifier writes; one
// that is not tells of a damaged file, not of a wrong password.
bool isWellFormedVerifier(const QString& verifier);

}  // namespace db
