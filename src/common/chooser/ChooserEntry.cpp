#include "common/chooser/ChooserEntry.h"

using namespace Qt::StringLiterals;

namespace chooser {
namespace {
const QChar NoBreakSpace(0x00A0);
const QString ArchivedMark = QString(NoBreakSpace) + u"(Archived)"_s;

// Blanks only: a no-break space or a tab at either end is part of the name.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}
}  // namespace

QString AvailableText(const QString& surname, const QString& initials) { return surname + u"  "_s + initials; }

QString SelectedText(const QString& surname, const QString& initials, bool archived)
{
    const QString text = trimBlanks(AvailableText(surname, initials));
    return archived ? NoBreakSpace + text + ArchivedMark : text;
}

bool IsArchivedText(const QString& text) { return text.endsWith(ArchivedMark); }

}  // namespace chooser
