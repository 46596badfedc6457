#pragma once

#include <QString>
#include <QtGlobal>

namespace chooser {

// One line of a chooser's list: the person's display text, with the
// person's key as its item data.
struct Entry {
    QString text;
    qint64 key = 0;

    bool operator==(const Entry&) const = default;
};

// The available list's text: surname, two blanks, initials, as stored.
QString AvailableText(const QString& surname, const QString& initials);

// The selected list's text: the same, trimmed; an archived person's text is
// put between no-break spaces and followed by "(Archived)".
QString SelectedText(const QString& surname, const QString& initials, bool archived);

// Whether an entry's text carries the archived marking at its end.
bool IsArchivedText(const QString& text);

}  // namespace chooser
