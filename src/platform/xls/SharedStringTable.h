#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace xls {

class ByteWriter;

// The workbook's table of distinct texts, which text cells point into.
class SharedStringTable {
public:
    // The index of `text` in the table, adding it on first use. Every call
    // counts as one cell referring to the table.
    quint32 add(const QString& text);

    // Writes the SST record (with CONTINUE records when the table is larger than
    // one record holds) and the EXTSST index that follows it.
    void write(ByteWriter& out) const;

private:
    QHash<QString, quint32> m_indexes;
    QList<QString> m_texts;
    quint32 m_references = 0;
};

}  // namespace xls
