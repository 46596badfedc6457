/*
 * Finds which school tables the sources' queries name and words how they differ from the
 * start-up's list. schoolTablesNamedBySources scans every .cpp and .h file below each folder with
 * two patterns and keeps only names found in the given table list, in that list's own spelling.
 * SchoolTableListFaults compares that set with the listed names in both directions and gives one
 * sorted sentence per difference.
 */
#include "support/SchoolTablesRead.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QSet<QString> schoolTablesNamedBySources(const QStringList& folders, const QStringList& schoolTables)
{
    // Captures the word after FROM, JOIN, INTO or UPDATE, skipping an optional "schema." prefix
    // and an opening bracket. For example, "select * from [Pupils]" captures Pupils.
    static const QRegularExpression inSql(uR"(\b(?:FROM|JOIN|INTO|UPDATE)\s+(?:\w+\.)?\[?(\w+))"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    // Any word in double quotes counts, which catches table names passed as C++ string literals.
    static const QRegularExpression quoted(uR"re("(\w+)")re"_s);
    QSet<QString> named;
    const auto take = [&](const QRegularExpression& pattern, const QString& text) {
        for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
            for (const QString& table : schoolTables) {
                // Case is ignored, but the inserted name is the list's own, so both "pupils" and
                // "PUPILS" add the listed spelling.
                if (match.captured(1).compare(table, Qt::CaseInsensitive) == 0)
                    named.insert(table);
            }
        }
    };
    for (const QString& folder : folders) {
        int read = 0;
        // HOLLIN_SOURCE_DIR is joined to the folder at compile time, and subfolders are searched
        // as well.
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
        // A folder with no readable sources fails the test, so a misspelled folder cannot pass
        // with an empty answer.
        if (read == 0)
            ADD_FAILURE() << "no sources under " << folder.toStdString();
    }
    return named;
}

std::vector<std::string> SchoolTableListFaults(const QSet<QString>& read, const QStringList& listed,
                                               const SchoolTableList& list)
{
    const QSet<QString> inList(listed.begin(), listed.end());
    // missing holds tables that are read but not listed, and unread holds tables that are listed
    // but never read. Sorting keeps the messages in a stable order.
    QStringList missing = (read - inList).values();
    QStringList unread = (inList - read).values();
    missing.sort();
    unread.sort();
    std::vector<std::string> faults;
    for (const QString& table : missing)
        faults.push_back("the queries read " + table.toStdString() + ", which " + list.function +
                         " does not list: add it to the list in " + list.file +
                         ", so that the start-up refuses a school without it");
    for (const QString& table : unread)
        faults.push_back(std::string(list.function) + " lists " + table.toStdString() +
                         ", which no query reads: take it off the list in " + list.file);
    return faults;
}
