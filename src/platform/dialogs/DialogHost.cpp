#include "platform/dialogs/DialogHost.h"

#include "platform/dialogs/QtDialogHost.h"

namespace dialogs {
namespace {
std::unique_ptr<DialogHost>& slot()
{
    static std::unique_ptr<DialogHost> installed;
    return installed;
}
}  // namespace

DialogHost& host()
{
    if (!slot())
        slot() = std::make_unique<QtDialogHost>();
    return *slot();
}

std::unique_ptr<DialogHost> setHost(std::unique_ptr<DialogHost> replacement)
{
    std::unique_ptr<DialogHost> previous = std::move(slot());
    slot() = std::move(replacement);
    return previous;
}

int dismissAnswer(int style)
{
    switch (Style::buttons(style)) {
    case Style::OkCancel:
    case Style::YesNoCancel:
    case Style::RetryCancel:
        return Answer::Cancel;
    case Style::YesNo:
        return Answer::No;
    case Style::AbortRetryIgnore:
        return Answer::Abort;
    default:
        return Answer::Ok;
    }
}

}  // namespace dialogs
