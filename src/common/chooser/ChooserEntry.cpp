/*
 * Builds the texts shown in the two chooser lists and detects the archived marking on a selected
 * entry's text.
 */
#include "common/chooser/ChooserEntry.h"

#include "common/TextPreparation.h"

using namespace Qt::StringLiterals;

namespace chooser {
namespace {
const QChar NoBreakSpace(0x00A0);
const QString ArchivedMark = QString(NoBreakSpace) + u"(Archived)"_s;

}  // namespace

QString AvailableText(const QString& surname, const QString& initials) { return surname + u"  "_s + initials; }

QString SelectedText(const QString& surname, const QString& initials, bool archived)
{
    const QString text = TrimBlanks(AvailableText(surname, initials));
    return archived ? NoBreakSpace + text + ArchivedMark : text;
}

// The mark starts with a no-break space, so a text ending in "(Archived)" after an ordinary space
// does not match.
bool IsArchivedText(const QString& text) { return text.endsWith(ArchivedMark); }

}  // namespace chooser
