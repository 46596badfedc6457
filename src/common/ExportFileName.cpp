/*
 * Joins fixed parts: with every option off, title Marks gives "Hollin - Marks.xls".
 */
#include "common/ExportFileName.h"

using namespace Qt::StringLiterals;

QString ExportFileName(const QString& title, bool withVersion, bool addBlank, bool addDate,
                       const QString& version, const QDateTime& now)
{
    QString name = u"Hollin"_s;
    if (withVersion)
        name += u" v"_s + version;
    name += u" - "_s + title;
    if (addBlank)
        name += u" "_s;
    if (addDate)
        name += u" - "_s + now.toString(u"yyyy-MM-dd HH-mm"_s);
    return name + u".xls"_s;
}
