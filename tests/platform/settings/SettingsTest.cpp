/*
 * Tests the settings store, whose values are keyed by application, section and name, and the
 * lookup of the database password. Keys match whatever their letter case, while a value saved
 * under one application never shows under another. The password is a built-in default until an
 * Installation.ini under the test's config folder sets one.
 */
#include "platform/settings/Settings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

using namespace settings;

namespace {

using SettingsTest = HollinTest;

TEST_F(SettingsTest, NamesIgnoreLetterCaseAndApplicationsKeepApart)
{
    // With nothing saved under the key, GetSetting returns its fourth argument.
    EXPECT_EQ(GetSetting(QStringLiteral("TandroEmis"), QStringLiteral("Startup"), QStringLiteral("Database"),
                         QStringLiteral("none")),
              QStringLiteral("none"));
    SaveSetting(QStringLiteral("TandroEmis"), QStringLiteral("Startup"), QStringLiteral("Database"),
                QStringLiteral("/srv/a.mdb"));
    SaveSetting(QStringLiteral("Orvan"), QStringLiteral("Startup"), QStringLiteral("Database"),
                QStringLiteral("/srv/b.mdb"));
    EXPECT_EQ(GetSetting(QStringLiteral("TANDROEMIS"), QStringLiteral("startup"), QStringLiteral("DATABASE")),
              QStringLiteral("/srv/a.mdb"));
    // A key that differs only in letter case overwrites the same entry instead of adding a second
    // one, so the next read gets /srv/c.mdb.
    SaveSetting(QStringLiteral("tandroemis"), QStringLiteral("STARTUP"), QStringLiteral("database"),
                QStringLiteral("/srv/c.mdb"));
    EXPECT_EQ(GetSetting(QStringLiteral("TandroEmis"), QStringLiteral("Startup"), QStringLiteral("Database")),
              QStringLiteral("/srv/c.mdb"));
    EXPECT_EQ(GetSetting(QStringLiteral("Orvan"), QStringLiteral("Startup"), QStringLiteral("Database")),
              QStringLiteral("/srv/b.mdb"));
}

TEST_F(SettingsTest, DatabasePasswordIsTheDocumentedDefaultUnlessTheInstallationSetsOne)
{
    EXPECT_EQ(DatabasePassword(), QStringLiteral("Pim@zug"));
    // The lookup picks up this file once it exists, so the same call now returns the
    // installation's value.
    QDir().mkpath(tempPath(QStringLiteral("config/system/Hollin")));
    QFile file(tempPath(QStringLiteral("config/system/Hollin/Installation.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Database]\nPassword=Another#1\n");
    file.close();
    EXPECT_EQ(DatabasePassword(), QStringLiteral("Another#1"));
}

}  // namespace
