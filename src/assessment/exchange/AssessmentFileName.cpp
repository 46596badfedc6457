/*
 * Checks a typed assessment database name and builds the Data folder and the file's path from it.
 * The checks and the path both trim the name, so a name that passes is the very one the path is
 * made of.
 */
#include "assessment/exchange/AssessmentFileName.h"

#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace assessment {
namespace {
bool isDeviceName(const QString& name)
{
    // A device name stays one with any extension ("nul.mdb").
    static const QRegularExpression device(u"^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    return device.match(name).hasMatch();
}
}  // namespace

std::optional<QString> AssessmentNameRefusal(const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return u"Please enter a Database name."_s;
    // The length is counted after trimming, so blanks around a name do not count towards the
    // limit.
    if (name.size() > AssessmentNameMaxLength)
        return u"A database name may be at most %1 characters long."_s.arg(AssessmentNameMaxLength);
    static const QString refused = u"/\\:*?\"<>|"_s;
    for (const QChar c : name) {
        if (refused.contains(c))
            return u"A database name may not hold any of these characters: / \\ : * ? \" < > |"_s;
        // Tabs and line feeds fall under Other_Control, but U+2028 and U+2029 are separators
        // rather than controls, so they are named apart.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return u"A database name may not hold line breaks, tabs or other control characters."_s;
    }
    // Checked on the trimmed name, so " .grade" is refused as well.
    if (name.startsWith(u'.') || name.endsWith(u'.'))
        return u"A database name may not begin or end with a dot."_s;
    if (isDeviceName(name))
        return u"\"%1\" is the name of a device on some computers. Please supply another name."_s.arg(name);
    return std::nullopt;
}

QString AssessmentDataFolder(const QString& homeFolder) { return QDir(homeFolder).filePath(u"Data"_s); }

QString AssessmentFilePath(const QString& dataFolder, const QString& name)
{
    // Trims again, so a caller may pass the name as typed: " Grade 7 " gives Data/Grade 7.mdb.
    return QDir(dataFolder).filePath(name.trimmed() + u".mdb"_s);
}

}  // namespace assessment
