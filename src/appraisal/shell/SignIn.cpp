/*
 * Checks a typed name and password against the GlobalSec accounts, and reads the school database's
 * patch level. CheckSignIn reads the account row and turns its usercode into a seed with seedOf.
 * It then unscrambles the stored password with ScramblePassword and compares it with the typed
 * text. The outcome starts as UnknownUser and moves to WrongPassword, NoLink or Success as each
 * check passes. ReadPatchLevel is separate and catches only db::DbError.
 */
#include "appraisal/shell/SignIn.h"

#include "appraisal/shell/PasswordScrambler.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <limits>
#include <optional>

namespace {

// A Double counts only when it has no fraction, so 42.0 gives 42 and 42.5 gives nothing. Other
// types are read as trimmed text, so " 7 " gives 7 and "7a" gives nothing. Results outside qint32,
// such as 3000000000, also give nothing.
std::optional<qint32> seedOf(const db::Value& usercode)
{
    if (usercode.isNull())
        return std::nullopt;
    bool ok = false;
    qlonglong whole = 0;
    if (usercode.typeId() == QMetaType::Double) {
        const double value = usercode.toDouble();
        ok = value == static_cast<double>(static_cast<qlonglong>(value));
        whole = static_cast<qlonglong>(value);
    } else {
        whole = usercode.toString().trimmed().toLongLong(&ok);
    }
    if (!ok || whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(whole);
}

bool isEmpty(const db::Value& value) { return value.isNull() || value.toString().trimmed().isEmpty(); }

}  // namespace

SignInResult CheckSignIn(const db::Connection& connection, const QString& userName, const QString& typedPassword)
{
    const db::Recordset rs = connection.query(
        QStringLiteral("SELECT UserID, ProfID, LinkID, LinkType, UserName, usercode, userpassword FROM GlobalSec "
                       "WHERE UserName = ?"),
        {userName});
    SignInResult result;
    if (rs.eof())
        return result;

    // Once a row is found, every early return reports WrongPassword, including an account with no
    // seed, stored password, user ID or profile.
    result.outcome = SignInOutcome::WrongPassword;
    const std::optional<qint32> seed = seedOf(rs.field(QStringLiteral("usercode")));
    const db::Value& stored = rs.field(QStringLiteral("userpassword"));
    if (!seed || stored.isNull() || stored.toString().isEmpty() || isEmpty(rs.field(QStringLiteral("UserID"))) ||
        isEmpty(rs.field(QStringLiteral("ProfID"))))
        return result;

    QString clear = stored.toString();
    qint32 running = *seed;
    ScramblePassword(clear, running);
    if (clear != typedPassword)
        return result;

    if (rs.field(QStringLiteral("LinkID")).isNull()) {
        result.outcome = SignInOutcome::NoLink;
        return result;
    }
    result.outcome = SignInOutcome::Success;
    result.userName = rs.text(QStringLiteral("UserName"));
    result.userID = rs.text(QStringLiteral("UserID"));
    result.profID = rs.text(QStringLiteral("ProfID"));
    result.linkID = rs.text(QStringLiteral("LinkID"));
    result.linkType = rs.text(QStringLiteral("LinkType"));
    return result;
}

QString ReadPatchLevel(const db::Connection& connection)
{
    try {
        const db::Recordset rs =
            connection.query(QStringLiteral("SELECT Patch_Ver FROM __Patches ORDER BY Patch_Ver DESC LIMIT 1"));
        // An empty table gives an empty string; "11.5" comes only from a thrown db::DbError.
        return rs.eof() ? QString() : rs.text(QStringLiteral("Patch_Ver"));
    } catch (const db::DbError&) {
        return QStringLiteral("11.5");
    }
}
