/*
 * Turns names into text that can sit inside SQL statements, and turns host-engine type names into
 * SQLite column types. Names that code supplies must match a strict plain-name pattern and are put
 * in brackets. Names read from database files are put in double quotes, with their own quotes
 * doubled. Each failure throws DbError, and its message shows at most 64 characters of the
 * rejected text.
 */
#include "platform/db/SqlNames.h"

#include "platform/db/DbError.h"

#include <QRegularExpression>

namespace db {

bool isPlainName(const QString& name)
{
    // The anchors make the whole name match, so "a b" or "1x" fail. The pattern is compiled once,
    // on the first call.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

QString quoteName(const QString& name)
{
    if (!isPlainName(name))
        throw DbError(ErrorNumber::InvalidName,
                      QStringLiteral("'%1' is not a valid name.").arg(name.left(64)));
    // The brackets cannot clash with the name, since a plain name holds no ']'.
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString quoteIdentifier(const QString& name)
{
    if (name.isEmpty() || name.contains(QChar(0)))
        throw DbError(ErrorNumber::InvalidName, QStringLiteral("A column name is empty or not valid."));
    QString quoted = name;
    // Example: a"b becomes "a""b" once it is wrapped.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString sqliteColumnType(const QString& hostType)
{
    // The size in "TEXT(50)" means nothing to SQLite; only the kind matters.
    QString kind = hostType.trimmed().toUpper();
    // Example: " text(50) " is trimmed and uppercased to "TEXT(50)", then cut at the bracket to
    // "TEXT".
    const qsizetype bracket = kind.indexOf(QLatin1Char('('));
    if (bracket >= 0)
        kind = kind.left(bracket).trimmed();

    static const QStringList textTypes{QStringLiteral("TEXT"), QStringLiteral("MEMO"), QStringLiteral("CHAR"),
                                       QStringLiteral("VARCHAR"), QStringLiteral("LONGTEXT")};
    static const QStringList integerTypes{QStringLiteral("LONG"), QStringLiteral("INTEGER"), QStringLiteral("INT"),
                                          QStringLiteral("BYTE"), QStringLiteral("COUNTER"), QStringLiteral("YESNO"),
                                          QStringLiteral("BIT"), QStringLiteral("SHORT"), QStringLiteral("SMALLINT"),
                                          QStringLiteral("AUTOINCREMENT")};
    static const QStringList realTypes{QStringLiteral("DOUBLE"), QStringLiteral("SINGLE"), QStringLiteral("CURRENCY"),
                                       QStringLiteral("REAL"), QStringLiteral("FLOAT")};
    static const QStringList dateTypes{QStringLiteral("DATE"), QStringLiteral("DATETIME")};

    // The lookup is by exact kind, so a kind missing from every list, such as "NVARCHAR", reaches
    // the throw below.
    if (textTypes.contains(kind))
        return QStringLiteral("TEXT COLLATE NOCASE");
    if (integerTypes.contains(kind))
        return QStringLiteral("INTEGER");
    if (realTypes.contains(kind))
        return QStringLiteral("REAL");
    if (dateTypes.contains(kind))
        return QStringLiteral("TEXT");
    throw DbError(ErrorNumber::InvalidName, QStringLiteral("Unknown column type '%1'.").arg(hostType.left(64)));
}

}  // namespace db
