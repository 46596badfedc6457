#include "common/ModDatabaseConnection.h"

#include "common/modExtendedMsgBox.h"
#include "platform/clock/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"
#include "platform/settings/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

std::unique_ptr<db::Connection> gDbConnection;
QString gSchoolDbPath;
QString gSystemYear;
QString gCurrentYear;
QString gAppFolder;
QString gTempFolder;
QString gTempFile;
QString gUserName;
QString gUserID;
QString gProfID;
QString gUserLinkID;
QString gAppTitle;

void OpenConnection()
{
    gSystemYear = QString::number(appclock::today().year());
    if (gSchoolDbPath.isEmpty()) {
        PlainMessage(QStringLiteral("No file selected."), gAppTitle);
        return;
    }
    gDbConnection = std::make_unique<db::Connection>();
    try {
        gDbConnection->open(gSchoolDbPath, settings::DatabasePassword());
    } catch (const db::DbError& error) {
        ReportError(QStringLiteral("modDatabaseConnection"), error.description(), QStringLiteral("Database Access Error"),
                    static_cast<double>(error.number()));
    }
}

void CloseConnection()
{
    if (gDbConnection)
        gDbConnection->close();
    gDbConnection.reset();
}

bool EnsureConnection()
{
    if (!gDbConnection || !gDbConnection->isOpen())
        OpenConnection();
    return gDbConnection && gDbConnection->isOpen();
}

db::Connection& Db()
{
    if (!gDbConnection || !gDbConnection->isOpen())
        throw db::DbError(db::ErrorNumber::NotOpen,
                          QStringLiteral("Operation is not allowed when the object is closed."));
    return *gDbConnection;
}

QString SqlQuote(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

namespace {

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

}  // namespace

QString CleanString(const QString& text)
{
    QString s = trimBlanks(text);
    while (!s.isEmpty() && isLineBreak(s.front()))
        s = trimBlanks(s.mid(1));
    while (!s.isEmpty() && isLineBreak(s.back()))
        s = trimBlanks(s.left(s.size() - 1));
    return trimBlanks(s);
}

db::Value QenLookup(const QString& field, const QString& table, const QString& condition, const db::Params& params,
                    bool openAndClose)
{
    // The lookup leaves a connection its caller holds open as it found it, and
    // closes only one it opened itself.
    const bool openedHere = openAndClose && !(gDbConnection && gDbConnection->isOpen());
    db::Value result;
    try {
        if (openedHere)
            OpenConnection();
        QString sql = QStringLiteral("SELECT ") + db::quoteName(field) + QStringLiteral(" AS MyField FROM ") +
                      db::quoteName(table);
        if (!condition.isEmpty())
            sql += QStringLiteral(" WHERE ") + condition;
        const db::Recordset rs = Db().query(sql, params);
        result = rs.eof() ? db::Value(-98) : rs.field(0);
    } catch (const db::DbError& error) {
        ReportError(QStringLiteral("Central Module"), error.description(), QStringLiteral("QenLookup Routine"),
                    static_cast<double>(error.number()));
        result = db::Value(-99);
    }
    if (openedHere)
        CloseConnection();
    return result;
}

int TopCentreLeft(int screenWidth, int windowWidth)
{
    int left = (screenWidth - windowWidth) / 2;
    if (left + windowWidth > screenWidth)
        left = screenWidth - windowWidth;
    return left < 0 ? 0 : left;
}

void PositionFormTopCentre(QWidget* window)
{
    if (window == nullptr)
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        window->move(0, 0);
        return;
    }
    const QRect area = screen->geometry();
    window->move(area.left() + TopCentreLeft(area.width(), window->frameGeometry().width()), area.top());
}
