#include "platform/settings/Settings.h"

#include <QSettings>

namespace settings {
namespace {

constexpr char kOrganisation[] = "Hollin";

// Application names, like sections and keys, ignore letter case: one file per
// application, named in small letters.
QSettings userSettings(const QString& app)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kOrganisation), app.toLower());
}

// The name as stored, when one is stored under another letter case.
QString storedName(const QStringList& names, const QString& wanted)
{
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return wanted;
}

}  // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue)
{
    QSettings store = userSettings(app);
    store.beginGroup(storedName(store.childGroups(), section));
    const QString stored = storedName(store.childKeys(), key);
    return store.contains(stored) ? store.value(stored).toString() : defaultValue;
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    QSettings store = userSettings(app);
    store.beginGroup(storedName(store.childGroups(), section));
    store.setValue(storedName(store.childKeys(), key), value);
    store.endGroup();
    store.sync();
}

QString DatabasePassword()
{
    const QSettings installation(QSettings::IniFormat, QSettings::SystemScope, QString::fromLatin1(kOrganisation),
                                 QStringLiteral("Installation"));
    return installation.value(QStringLiteral("Database/Password"), QStringLiteral("Pim@zug")).toString();
}

}  // namespace settings
