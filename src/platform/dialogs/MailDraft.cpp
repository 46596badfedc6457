#include "platform/dialogs/MailDraft.h"

#include <QDesktopServices>

namespace dialogs {
namespace {
MailOpener& installed()
{
    static MailOpener opener;
    return opener;
}
}  // namespace

bool openMailDraft(const QUrl& mailto)
{
    if (installed())
        return installed()(mailto);
    return QDesktopServices::openUrl(mailto);
}

MailOpener setMailOpener(MailOpener opener)
{
    MailOpener previous = std::move(installed());
    installed() = std::move(opener);
    return previous;
}

}  // namespace dialogs
