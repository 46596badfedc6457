#pragma once

#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Base fixture of every test: its own temporary folder, its own settings
// files (user and system scope), its own data home (XDG_DATA_HOME), a fixed
// clock (2026-03-03 21:05 unless the test sets another), scripted dialogs
// that must all be used, and no window left open afterwards.
class HollinTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString tempPath(const QString& name) const;  // a path inside the test's folder
    void setNow(const QDateTime& now);
    // The database password an administrator set in the installation's settings.
    static void setInstallationPassword(const QString& password);

    ScriptedDialogs& dialogs() { return *m_dialogs; }
    const ScriptedDialogs& dialogs() const { return *m_dialogs; }

private:
    QTemporaryDir m_dir;
    ScriptedDialogs* m_dialogs = nullptr;  // owned by the dialog host slot
};

// The whole content of the file at `path`; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

// The date and time every test starts at.
QDateTime fixedTestNow();
