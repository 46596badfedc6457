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

bool IsValidAssessmentName(const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty() || name.size() > AssessmentNameMaxLength)
        return false;
    if (name.startsWith(u'.') || name.endsWith(u'.') || isDeviceName(name))
        return false;
    static const QString refused = u"/\\:*?\"<>|"_s;
    for (const QChar c : name) {
        if (refused.contains(c) || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

QString AssessmentDataFolder(const QString& homeFolder) { return QDir(homeFolder).filePath(u"Data"_s); }

QString AssessmentFilePath(const QString& dataFolder, const QString& name)
{
    return QDir(dataFolder).filePath(name.trimmed() + u".mdb"_s);
}

}  // namespace assessment
