#pragma once

#include <QDateTime>
#include <QString>

// The name an exported grid's file is offered under: "Hollin", optionally
// " v" and the program's version, " - " and the title, optionally a blank,
// optionally " - " and the time stamp "YYYY-MM-DD HH-MM", then ".xls".
QString ExportFileName(const QString& title, bool withVersion, bool addBlank, bool addDate,
                       const QString& version, const QDateTime& now);
