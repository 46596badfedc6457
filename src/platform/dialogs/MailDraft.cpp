#include "platform/dialogs/MailDraft.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace dialogs {
namespace {
MailOpener& installed()
{
    static MailOpener opener;
    return opener;
}

// How long the desktop may take to name its mail program.
constexpr int HandlerQueryMilliseconds = 5000;

// A process that reads nothing and whose output goes nowhere: a draft's
// address holds the appraisal itself, and no tool's complaint about it may
// end up in a log.
void silence(QProcess& process)
{
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

// Whether the desktop names a program for mailto: links. Asked before the
// draft is handed over, so that a desktop without one never sees the draft.
bool desktopHasMailProgram()
{
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(u"xdg-mime"_s, {u"query"_s, u"default"_s, u"x-scheme-handler/mailto"_s});
    if (!query.waitForFinished(HandlerQueryMilliseconds)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

bool openWithDesktop(const QUrl& mailto)
{
    if (!desktopHasMailProgram())
        return false;
    QProcess opener;
    opener.setProgram(u"xdg-open"_s);
    opener.setArguments({QString::fromUtf8(mailto.toEncoded())});
    silence(opener);
    return opener.startDetached();
}
}  // namespace

bool openMailDraft(const QUrl& mailto)
{
    if (installed())
        return installed()(mailto);
    return openWithDesktop(mailto);
}

MailOpener setMailOpener(MailOpener opener)
{
    MailOpener previous = std::move(installed());
    installed() = std::move(opener);
    return previous;
}

}  // namespace dialogs
