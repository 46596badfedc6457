/*
 * Reads and writes the school database path under one settings application, section and key, so
 * both programs and the tool find the same value. Saving stores whatever gSchoolDbPath holds at
 * the moment of the call.
 */
#include "common/SchoolDatabaseSetting.h"

#include "common/SessionState.h"
#include "platform/settings/Settings.h"

namespace {
const QString kSettingsApp = QStringLiteral("TandroEmis");
const QString kSettingsSection = QStringLiteral("Startup");
const QString kSettingsKey = QStringLiteral("Database");
}  // namespace

QString LoadDatabaseSetting() { return settings::GetSetting(kSettingsApp, kSettingsSection, kSettingsKey, QString()); }

void SaveDatabaseSettings() { settings::SaveSetting(kSettingsApp, kSettingsSection, kSettingsKey, gSchoolDbPath); }
