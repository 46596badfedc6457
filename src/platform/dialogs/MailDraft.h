#pragma once

#include <QUrl>

#include <functional>

namespace dialogs {

// Opens a new, unsent message of a mailto: link in the user's own mail
// program; false when no mail program took it. Nothing is ever sent without
// the user. Tests install an opener that records the link.
bool openMailDraft(const QUrl& mailto);

using MailOpener = std::function<bool(const QUrl&)>;
// Installs an opener; returns the one it replaces. An empty one restores the
// desktop's.
MailOpener setMailOpener(MailOpener opener);

}  // namespace dialogs
