/*
 * Gives each test its own surroundings. SetUp points both settings scopes, the data home and the
 * settings a child process reads into the fixture's temporary folder, fixes the clock and installs
 * scripted dialogs. TearDown closes every window, fails the test if a queued dialog answer went
 * unused, and clears the clock and program folder overrides.
 */
#include "support/TestEnvironment.h"

#include "platform/clock/Clock.h"
#include "platform/files/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimeZone>
#include <QWidget>

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file and an empty one give the same empty result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDateTime fixedTestNow() { return QDateTime(QDate(2026, 3, 3), QTime(21, 5, 0)); }

void HollinTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    QDir(m_dir.path()).mkpath(QStringLiteral("config/user"));
    QDir(m_dir.path()).mkpath(QStringLiteral("config/system"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tempPath(QStringLiteral("config/user")));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, tempPath(QStringLiteral("config/system")));
    // A child the test starts takes the same settings (ChildProgram).
    qputenv("HOLLIN_TEST_CONFIG", QFile::encodeName(tempPath(QStringLiteral("config"))));
    // What the programs write into the user's data folder stays in the test's folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(tempPath(QStringLiteral("data"))));
    setNow(fixedTestNow());
    auto scripted = std::make_unique<ScriptedDialogs>();
    // Taken before the move, since the unique_ptr is empty afterwards.
    m_dialogs = scripted.get();
    dialogs::setHost(std::move(scripted));
}

void HollinTest::TearDown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    // Lets the close events be handled before unused answers are counted.
    QApplication::processEvents();
    EXPECT_FALSE(m_dialogs->answersLeft()) << "Queued dialog answers were not used";
    dialogs::setHost(nullptr);
    m_dialogs = nullptr;
    // Empty overrides, so no later test inherits this one's clock or folder.
    appclock::setNowForTesting({});
    files::setProgramFolderForTesting({});
}

void HollinTest::setInstallationPassword(const QString& password)
{
    QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Hollin"), QStringLiteral("Installation"))
        .setValue(QStringLiteral("Database/Password"), password);
}

QString HollinTest::tempPath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

void HollinTest::setNow(const QDateTime& now)
{
    appclock::setNowForTesting([now] { return now; });
}
