#pragma once

#include <QUrl>

#include <functional>

namespace dialogs {

// Opens a new, unsent message of a mailto: link in the user's own mail
// program; false when the desktop names no mail program or it could not be
// started. Nothing is ever sent without the user, and the link, which holds
// the message, is never written to any output or log. Tests install an
// opener that records the link.
bool openMailDraft(const QUrl& mailto);

using MailOpener = std::function<bool(const QUrl&)>;
// Installs an opener; returns the one it replaces. An empty one restores the
// desktop's.
MailOpener setMailOpener(MailOpener opener);

}  // namespace dialogs
