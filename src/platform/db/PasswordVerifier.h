#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace db {

// The table that holds a database file's password verifier: a salted hash of
// the password, never the password itself.
inline constexpr char kVerifierTable[] = "Hollin_DbSecurity";

QString makePasswordVerifier(const QString& password, VerifierStrength strength);
bool passwordMatchesVerifier(const QString& password, const QString& verifier);

}  // namespace db
