#pragma once

#include "assessment/AssessmentFixture.h"
#include "schooldb/TestSchool.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

// Base of the tests of the assessment file exchange: the test school with the
// assessment tables, three registrations of two years and its school row, and
// ways to look into database files.
class AssessmentFilesTest : public AssessmentTest {
protected:
    void SetUp() override;

    static QString password() { return settings::DatabasePassword(); }
    // A writable copy of the template the build made.
    QString makeTemplate(const QString& name);

    static std::unique_ptr<db::Connection> openFile(const QString& path) { return open(path, password()); }
    static qint64 countRows(const QString& path, const QString& table)
    {
        return openFile(path)->query(QStringLiteral("SELECT count(*) FROM ") + table).field(0).toLongLong();
    }
    // Every row of a table as text, sorted: for comparing before and after.
    static QStringList rows(const QString& path, const QString& table);
    static QByteArray fileHash(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    // Adds the learner's answers to key questions first .. first + answers - 1.
    static void addAnswers(const QString& path, qint64 learner, int group, int first, int answers);
    // The file's school details as an export writes them; this school's by default.
    static void nameTheSchool(const QString& path, const QString& schoolName = schooldb::fixture::SchoolName.toString(),
                              const QString& emisCode = schooldb::fixture::EmisCode.toString());
    // Runs the statement with the sqlite3 command, as an assessor without an
    // assessment tool writes a file.
    static void sqlite3(const QString& path, const QString& sql);

    static constexpr int FirstMathematicsKey = 1001;
    static constexpr int FirstLanguageKey = 2001;

    QString m_school;
};
