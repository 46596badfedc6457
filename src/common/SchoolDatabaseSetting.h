#pragma once

#include <QString>

// The stored path of the school database, shared by both programs and by the
// school database tool that preselects one: empty until one is chosen.
QString LoadDatabaseSetting();
// Stores gSchoolDbPath as the chosen school database.
void SaveDatabaseSettings();
