#pragma once

#include "appraisal/shell/AddTelvoTables.h"
#include "appraisal/shell/AppraisalSchema.h"
#include "appraisal/shell/TelvoTemplate.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/PasswordVerifier.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Settings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <map>
#include <memory>
#include <string>

// The lookup index each per-educator table of the list is to have, as
// indexesOf gives it.
inline std::map<QString, QString> lookupIndexesOf(const QStringList& tables)
{
    static const QStringList perEducator{
        QStringLiteral("Telvo_Educator_Desc"),          QStringLiteral("Telvo_Educator_DevelopmentalNeeds"),
        QStringLiteral("Telvo_Educator_FinalScore"),    QStringLiteral("Telvo_Educator_ResourcePerson"),
        QStringLiteral("Telvo_Educator_SelfAppraisal"), QStringLiteral("Telvo_Educator_Workplan"),
        QStringLiteral("Telvo_OverallRemarks"),         QStringLiteral("Telvo_PM_CheckList"),
        QStringLiteral("Telvo_Educator_Appraisal"),     QStringLiteral("Telvo_Educator_CalcFinalScore"),
        QStringLiteral("Telvo_Educator_Appraiser"),     QStringLiteral("Telvo_Educator_DevNeeds"),
        QStringLiteral("Telvo_Educator_DevNeeds_Subjects"),
    };
    std::map<QString, QString> indexes;
    for (const QString& table : tables) {
        if (perEducator.contains(table))
            indexes[table + QStringLiteral("_EdID_DataYear")] = table + QStringLiteral("(EdID,DataYear)");
    }
    return indexes;
}

// Indexes as indexesOf gives them, one a line, for readable failures.
inline std::string listed(const std::map<QString, QString>& indexes)
{
    std::string text;
    for (const auto& [name, description] : indexes)
        text += name.toStdString() + " = " + description.toStdString() + "\n";
    return text;
}

// Puts a copy of the built template into the folder, made if missing, and
// makes it the program folder. Gives the copy's path.
inline QString installTelvoTemplate(const QString& folder)
{
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Telvo.mdb"));
    EXPECT_TRUE(QFile::copy(QStringLiteral(HOLLIN_TELVO_TEMPLATE), path));
    files::setProgramFolderForTesting(folder);
    return path;
}

// A fresh, empty school database and the two roads that bring the appraisal
// tables into it: the copy from the template that the build made, and the
// table set-up run.
class TelvoTablesTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        gSchoolDbPath = tempPath(QStringLiteral("school.mdb"));
        db::Connection::create(gSchoolDbPath, settings::DatabasePassword(), db::VerifierStrength::Fast);
    }
    void TearDown() override
    {
        ForgetSessionConnection();
        gSchoolDbPath.clear();
        HollinTest::TearDown();
    }

    static std::unique_ptr<db::Connection> open(const QString& path, const QString& password)
    {
        auto connection = std::make_unique<db::Connection>();
        connection->open(path, password);
        return connection;
    }
    static std::unique_ptr<db::Connection> openSchool()
    {
        return open(gSchoolDbPath, settings::DatabasePassword());
    }

    // Puts a copy of the built template into a program folder whose path
    // holds a quote and a blank, as an installation's might.
    QString installTemplate()
    {
        return installTelvoTemplate(tempPath(QStringLiteral("Program Files/O'Neill's Hollin")));
    }

    void copyFromTemplate()
    {
        installTemplate();
        const TableCopyOutcome outcome = appraisal::CopyMissingTelvoTables();
        ASSERT_TRUE(outcome.succeeded()) << outcome.errorDescription.toStdString();
    }

    void runSetUp()
    {
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        EXPECT_TRUE(appraisal::AddTelvoTables());
        ASSERT_EQ(dialogs().boxes().size(), 1u);
        EXPECT_EQ(dialogs().boxes()[0].prompt.toStdString(), "Telvo Tables Added Successfully.");
        EXPECT_EQ(dialogs().boxes()[0].title.toStdString(), "User Message");
    }

    // The school database's tables apart from its password verifier.
    static QStringList tablesOf(const db::Connection& database)
    {
        QStringList names = database.tableNames();
        names.removeAll(QString::fromLatin1(db::kVerifierTable));
        return names;
    }

    // Every index as its name -> "table(columns)", with " unique" for a key.
    static std::map<QString, QString> indexesOf(const db::Connection& database)
    {
        const db::Recordset rs = database.query(QStringLiteral(
            "SELECT m.name, il.name, il.\"unique\", ii.name FROM sqlite_master m, pragma_index_list(m.name) il, "
            "pragma_index_info(il.name) ii WHERE m.type = 'table' ORDER BY il.name, ii.seqno"));
        struct Index {
            QString table;
            bool unique = false;
            QStringList columns;
        };
        std::map<QString, Index> found;
        for (const auto& row : rs.rows()) {
            Index& index = found[row[1].toString()];
            index.table = row[0].toString();
            index.unique = row[2].toInt() != 0;
            index.columns << row[3].toString();
        }
        std::map<QString, QString> result;
        for (const auto& [name, index] : found) {
            result[name] = index.table + QLatin1Char('(') + index.columns.join(QLatin1Char(',')) + QLatin1Char(')') +
                           (index.unique ? QStringLiteral(" unique") : QString());
        }
        return result;
    }
};
