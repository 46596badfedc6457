/*
 * Holds the one installed DialogHost and the wrapper that the rest of the program calls. host()
 * returns a fixed wrapper that looks up the installed host at every call, so setHost() takes
 * effect from the next dialog on. The wrapper keeps a StepUnderWay object alive for the whole
 * call. With no host installed, installed() creates an unattended host that logs each box and
 * answers it as if dismissed.
 */
#include "platform/dialogs/DialogHost.h"

#include "platform/dialogs/StepUnderWay.h"
#include "platform/settings/Settings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace dialogs {
namespace {

class UnattendedHost : public DialogHost {
public:
    int messageBox(const MessageBoxRequest& request) override
    {
        qWarning().noquote() << request.title << QLatin1String(":") << request.prompt;
        // Example: a YesNo question gets No, as if it were closed with Esc.
        return dismissAnswer(request.style);
    }
    QString fileDialog(const FileDialogRequest&) override { return {}; }
};

std::unique_ptr<DialogHost>& slot()
{
    static std::unique_ptr<DialogHost> installed;
    return installed;
}

DialogHost& installed()
{
    // Also reached after setHost(nullptr), which is how the unattended host comes back.
    if (!slot())
        slot() = std::make_unique<UnattendedHost>();
    return *slot();
}

// Every box and file dialog waits in an event loop of its own, whichever
// host shows it: each is a step under way.
class StepMarkingHost : public DialogHost {
public:
    int messageBox(const MessageBoxRequest& request) override
    {
        const StepUnderWay box;
        return installed().messageBox(request);
    }
    QString fileDialog(const FileDialogRequest& request) override
    {
        const StepUnderWay dialog;
        return installed().fileDialog(request);
    }
};
}  // namespace

DialogHost& host()
{
    static StepMarkingHost marking;
    return marking;
}

std::unique_ptr<DialogHost> setHost(std::unique_ptr<DialogHost> replacement)
{
    std::unique_ptr<DialogHost> previous = std::move(slot());
    slot() = std::move(replacement);
    return previous;
}

QString chooseFile(FileDialogRequest request)
{
    // The user's settings keep the folder from one run to the next.
    const QString app = QStringLiteral("Hollin");
    const QString section = QStringLiteral("File Dialogs");
    const QString key = QStringLiteral("Last Folder");
    // An absolute fileName already names its folder, so the saved folder is used only for relative
    // names.
    if (request.folder.isEmpty() && QFileInfo(request.fileName).isRelative()) {
        const QString last = settings::GetSetting(app, section, key);
        request.folder = !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
    }
    const QString chosen = host().fileDialog(request);
    if (!chosen.isEmpty())
        settings::SaveSetting(app, section, key, QFileInfo(chosen).absolutePath());
    return chosen;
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
