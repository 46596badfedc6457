/*
 * Tests make_school_db: how --account text is parsed, and how the built tool behaves when run. The
 * tool must print no passwords and keep an existing file unless --force is given. It must also
 * create nothing on a bad account and leave no temporary files behind. run launches the tool and
 * returns its exit code and output, and contentHash fingerprints a file to show it unchanged.
 */
#include "SchoolDbTest.h"

#include "platform/db/DbError.h"
#include "schooldb/SchoolFileRequest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

using namespace schooldb;

namespace {

class MakeSchoolDbTest : public SchoolDbTest {
protected:
    struct Run {
        int exitCode = -1;
        QString output;  // stdout and stderr together
    };

    Run run(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(MAKE_SCHOOL_DB), arguments);
        // A timeout only records a non-fatal failure, so the exit code and output are still
        // returned for the checks that follow.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAll())};
    }

    static QByteArray contentHash(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // A SHA-256 of the whole file, so any changed byte changes the hash.
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
};

TEST_F(MakeSchoolDbTest, AccountOptionsNeedANamePasswordAndProfile)
{
    const struct {
        const char16_t* text;
        bool valid;
        const char16_t* name;
        const char16_t* password;
        int profile;
    } cases[] = {
        {u"demo:S3cret!:5", true, u"demo", u"S3cret!", 5},
        {u"demo:a:b:c:7", true, u"demo", u"a:b:c", 7},
        {u"demo:pw:8", false, nullptr, nullptr, 0},
        {u"demo:pw:0", false, nullptr, nullptr, 0},
        {u"demo:pw:x", false, nullptr, nullptr, 0},
        {u":pw:5", false, nullptr, nullptr, 0},
        {u"demo::5", false, nullptr, nullptr, 0},
        {u"demo:5", false, nullptr, nullptr, 0},
    };
    // The name runs to the first colon and the profile follows the last, so the password may
    // itself hold colons, as in "a:b:c". Profiles 0 and 8 fail, as do a non-numeric profile, an
    // empty name, an empty password or a missing part.
    for (const auto& c : cases) {
        const std::optional<AccountRequest> request = parseAccountRequest(QString::fromUtf16(c.text));
        ASSERT_EQ(request.has_value(), c.valid) << QString::fromUtf16(c.text).toStdString();
        if (!c.valid)
            continue;
        EXPECT_EQ(request->userName, QString::fromUtf16(c.name));
        EXPECT_EQ(request->password, QString::fromUtf16(c.password));
        EXPECT_EQ(request->profile, c.profile);
    }
}

TEST_F(MakeSchoolDbTest, BuildsWithoutPrintingSecretsAndReplacesOnlyWhenForced)
{
    const QString path = tempPath(QStringLiteral("demo.mdb"));
    // The password holds a colon, which also exercises that parsing through the command line.
    const QString accountPassword = QStringLiteral("Dem0:Pass!");
    const QStringList generated = {path, QStringLiteral("--educators"), QStringLiteral("20"), QStringLiteral("--learners"),
                                   QStringLiteral("100"), QStringLiteral("--fast-verifier"), QStringLiteral("--account"),
                                   QStringLiteral("head:") + accountPassword + QStringLiteral(":1")};
    auto expectNoSecret = [&](const Run& result) {
        EXPECT_FALSE(result.output.contains(accountPassword)) << result.output.toStdString();
        // The database password must not appear either.
        EXPECT_FALSE(result.output.contains(settings::DatabasePassword())) << result.output.toStdString();
    };

    const Run built = run(generated);
    EXPECT_EQ(built.exitCode, 0) << built.output.toStdString();
    expectNoSecret(built);
    EXPECT_EQ(value(*open(path), QStringLiteral("SELECT count(*) FROM Educators")), QStringLiteral("20"));
    const QByteArray before = contentHash(path);

    // Without --force, an existing file makes the run fail and name --force in its output, and the
    // file's bytes stay the same.
    const Run refused = run({path, QStringLiteral("--fixture"), QStringLiteral("--fast-verifier")});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.output.contains(QStringLiteral("--force"))) << refused.output.toStdString();
    EXPECT_EQ(contentHash(path), before);

    // Profile 9 is refused, and the output file must not be created.
    const Run badAccount = run({tempPath(QStringLiteral("other.mdb")), QStringLiteral("--account"),
                                QStringLiteral("head:") + accountPassword + QStringLiteral(":9")});
    EXPECT_NE(badAccount.exitCode, 0);
    expectNoSecret(badAccount);
    EXPECT_FALSE(QFile::exists(tempPath(QStringLiteral("other.mdb"))));

    // With --force, the fixture replaces the generated school, which shows in user 1's name.
    const Run forced = run({path, QStringLiteral("--fixture"), QStringLiteral("--fast-verifier"), QStringLiteral("--force")});
    EXPECT_EQ(forced.exitCode, 0) << forced.output.toStdString();
    EXPECT_EQ(value(*open(path), QStringLiteral("SELECT UserName FROM GlobalSec WHERE UserID = 1")),
              QStringLiteral("TMokoena"));
    // No file with make_school_db in its name, hidden ones included, may be left in the temporary
    // folder.
    EXPECT_EQ(QDir(tempPath(QString())).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("make_school_db")),
              QStringList());
}

}  // namespace
