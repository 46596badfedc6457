#include "support/SchoolTablesRead.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QSet<QString> schoolTablesNamedBySources(const QStringList& folders, const QStringList& schoolTables)
{
    static const QRegularExpression inSql(uR"(\b(?:FROM|JOIN|INTO|UPDATE)\s+(?:\w+\.)?\[?(\w+))"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression quoted(uR"re("(\w+)")re"_s);
    QSet<QString> named;
    const auto take = [&](const QRegularExpression& pattern, const QString& text) {
        for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
            for (const QString& table : schoolTables) {
                if (match.captured(1).compare(table, Qt::CaseInsensitive) == 0)
                    named.insert(table);
            }
        }
    };
    for (const QString& folder : folders) {
        int read = 0;
        QDirIterator files(QStringLiteral(HOLLIN_SOURCE_DIR "/") + folder, {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (files.fileName().contains(u"SchoolTables"_s))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "cannot read " << path.toStdString();
                continue;
            }
            const QString text = QString::fromUtf8(file.readAll());
            take(inSql, text);
            take(quoted, text);
            ++read;
        }
        if (read == 0)
            ADD_FAILURE() << "no sources under " << folder.toStdString();
    }
    return named;
}
