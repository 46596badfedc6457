#pragma once

#include <QString>

namespace settings {

// Per-user program settings by application, section and key, kept in one INI
// file per application in the user's configuration folder. Key and section
// names are matched without regard to letter case.
QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value);

// The database password of this installation, which opens the school
// database and the password-protected templates. An administrator sets it in
// the installation file (system configuration folder, "Hollin/Installation.ini",
// [Database] Password=...); without one the host product's documented default
// applies. It is never shown, logged or written by the programs.
QString DatabasePassword();

}  // namespace settings
