#pragma once

#include <QString>

// The account check of the sign-in, on the school database connection.

namespace db {
class Connection;
}

enum class SignInOutcome { Success, UnknownUser, WrongPassword, NoLink };

struct SignInResult {
    SignInOutcome outcome = SignInOutcome::UnknownUser;
    // The account as stored, filled on Success only.
    QString userName;
    QString userID;
    QString profID;
    QString linkID;
    QString linkType;  // the kind of record linkID names; empty when Null
};

// Looks the typed name up in GlobalSec (letter case ignored; the first row
// decides) and compares the typed password, letter case significant, with the
// unscrambled stored one. An account with an empty stored password, user ID,
// profile or seed, or a seed that is no 32-bit whole number, cannot sign in.
// Throws db::DbError when the accounts cannot be read.
SignInResult CheckSignIn(const db::Connection& connection, const QString& userName, const QString& typedPassword);

// The highest patch level of the school database in text order; empty when
// none is recorded and "11.5" when the levels cannot be read.
QString ReadPatchLevel(const db::Connection& connection);
