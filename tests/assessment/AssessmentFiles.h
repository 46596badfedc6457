#pragma once

#include "platform/db/Connection.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QFile>

// Base of the tests of the assessment file exchange: a template and a school
// database with the assessment tables, and ways to look into files.
class AssessmentFilesTest : public HollinTest {
protected:
    static QString password() { return QStringLiteral("Exchange#1"); }

    QString makeTemplate(const QString& name = QStringLiteral("Orvan.mdb"));
    QString makeSchool(const QString& name = QStringLiteral("School.mdb"));

    static std::unique_ptr<db::Connection> open(const QString& path)
    {
        auto connection = std::make_unique<db::Connection>();
        connection->open(path, password());
        return connection;
    }
    static qint64 count(const QString& path, const QString& table)
    {
        return open(path)->query(QStringLiteral("SELECT count(*) FROM ") + table).field(0).toLongLong();
    }
    // Every row of a table as text, in a fixed order: for comparing before and after.
    static QStringList rows(const QString& path, const QString& table);
    static QByteArray fileHash(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    // Adds answers for a learner: keyquestions first..first+count-1 of the group.
    static void addAnswers(const QString& path, qint64 learner, int group, int first, int answers);
};
