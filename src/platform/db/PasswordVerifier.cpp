#include "platform/db/PasswordVerifier.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <mutex>
#include <set>

#include <sodium.h>

namespace db {
namespace {

void initSodium()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (sodium_init() < 0)
            throw DbError(ErrorNumber::NotValidPassword, QStringLiteral("The password library could not start."));
    });
}

// A database is opened again whenever another user changed its file since the
// last routine, and a memory-hard hash takes a noticeable moment: a check that
// passed once in this run is remembered by a digest of the verifier and the
// password, so the password is kept nowhere.
std::set<QByteArray>& passedChecks()
{
    static std::set<QByteArray> passed;
    return passed;
}

QByteArray checkKey(const QString& password, const QString& verifier)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(verifier.toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(password.toUtf8());
    return hash.result();
}

}  // namespace

QString makePasswordVerifier(const QString& password, VerifierStrength strength)
{
    initSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const bool fast = strength == VerifierStrength::Fast;
    const unsigned long long ops = fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), ops, mem) != 0)
        throw DbError(ErrorNumber::NotValidPassword, QStringLiteral("The password verifier could not be made."));
    return QString::fromLatin1(out);
}

void StorePasswordVerifier(Connection& connection, const QString& password, VerifierStrength strength)
{
    // The connection may have other files attached, each with a check of its own.
    const QString table = QStringLiteral("main.") + quoteName(QString::fromLatin1(kVerifierTable));
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS ") + table);
    if (password.isEmpty())
        return;
    connection.execute(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (Verifier TEXT)"));
    connection.execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (Verifier) VALUES (?)"),
                       {makePasswordVerifier(password, strength)});
}

bool passwordMatchesVerifier(const QString& password, const QString& verifier)
{
    initSodium();
    const QByteArray key = checkKey(password, verifier);
    if (passedChecks().count(key) != 0)
        return true;
    const QByteArray utf8 = password.toUtf8();
    const QByteArray stored = verifier.toLatin1();
    const bool ok = crypto_pwhash_str_verify(stored.constData(), utf8.constData(),
                                             static_cast<unsigned long long>(utf8.size())) == 0;
    if (ok)
        passedChecks().insert(key);
    return ok;
}

void forgetPassedPasswordChecksForTesting() { passedChecks().clear(); }

bool isWellFormedVerifier(const QString& verifier)
{
    initSodium();
    const QByteArray stored = verifier.toLatin1();
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES || QString::fromLatin1(stored) != verifier)
        return false;
    // Any limits will do: only a string the library cannot read answers -1.
    return crypto_pwhash_str_needs_rehash(stored.constData(), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) !=
           -1;
}

}  // namespace db
