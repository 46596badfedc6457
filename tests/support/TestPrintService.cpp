/*
 * Runs a private cupsd under a temporary folder and drives it for tests. The constructor saves
 * CUPS_SERVER. start then writes cupsd.conf (its socket, location rules chosen by Access, and four
 * operation policies) and cups-files.conf, and launches cupsd in the foreground. It waits until
 * the socket answers and only then points CUPS_SERVER at it; on any failure it leaves a reason in
 * m_failure instead. Queue changes go through the CUPS command-line tools via run, and job lists
 * are read through the CUPS library over the same socket.
 */
#include "support/TestPrintService.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <cups/cups.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <utility>
#include <vector>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// One minute, the bound on every wait here, so a hung daemon or tool fails the test instead of
// blocking it.
constexpr int CommandWait = 60000;  // ms, only against a hang

// Only these folders are searched for cupsd and its tools, whatever PATH holds.
const QStringList ServiceFolders{u"/usr/sbin"_s, u"/sbin"_s, u"/usr/bin"_s};

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    // A write of zero bytes counts as success; only a failed open or a write returning -1 fails.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// Whether something listens on the socket.
bool answersOn(const QString& socketPath)
{
    const QByteArray encoded = QFile::encodeName(socketPath);
    sockaddr_un address{};
    // The name must leave room for the terminating zero, which the zeroed address supplies after
    // the copy.
    if (encoded.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::copy(encoded.begin(), encoded.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return connected;
}

// A printer description that hands a PDF document on as it is (through the
// service's copying filter: a queue without any filter prints nothing to a
// file), on the paper sizes given.
QString passThroughDescription(const QString& name, const QStringList& paperSizes)
{
    struct Size {
        QString name;
        int width, height;  // points
    };
    // Sizes in PostScript points; a requested name missing from this table adds no lines.
    const Size known[] = {{u"A4"_s, 595, 842}, {u"A3"_s, 842, 1191}};
    QString sizes, regions, areas, dimensions;
    for (const Size& size : known) {
        if (!paperSizes.contains(size.name))
            continue;
        const QString box = u"%1 %2"_s.arg(size.width).arg(size.height);
        sizes += u"*PageSize %1/%1: \"<</PageSize[%2]>>setpagedevice\"\n"_s.arg(size.name, box);
        regions += u"*PageRegion %1/%1: \"<</PageSize[%2]>>setpagedevice\"\n"_s.arg(size.name, box);
        areas += u"*ImageableArea %1/%1: \"0 0 %2\"\n"_s.arg(size.name, box);
        dimensions += u"*PaperDimension %1/%1: \"%2\"\n"_s.arg(size.name, box);
    }
    // The first size requested becomes every default; an empty list still names A4 as the default.
    const QString first = paperSizes.value(0, u"A4"_s);
    return u"*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n*Manufacturer: \"Test\"\n"
           "*Product: \"(Test)\"\n*ModelName: \"%1\"\n*ShortNickName: \"%1\"\n*NickName: \"%1\"\n"
           "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n"
           "*FileSystem: False\n*Throughput: \"1\"\n"
           "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 gziptoany\"\n"
           "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: %2\n%3"
           "*CloseUI: *PageSize\n"
           "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: %2\n%4"
           "*CloseUI: *PageRegion\n"
           "*DefaultImageableArea: %2\n%5*DefaultPaperDimension: %2\n%6"_s.arg(name, first, sizes, regions, areas,
                                                                                 dimensions);
}

// Who the access rules let in, by user name: another user than this one.
// (Rules by address let everyone in on the service's local socket.)
const QString OnlyAnotherUser = u"    AuthType Basic\n    Require user another-user-of-this-school\n"_s;

// Questions go to the root of the service, jobs to their printer's address
// under /printers, and the commands of the service's administrator to /admin.
QString locations(TestPrintService::Access access)
{
    using Access = TestPrintService::Access;
    // The admin location always gets these open rules, so lpadmin and the other tools keep working
    // under any Access.
    const QString open = u"  Order allow,deny\n  Allow all\n"_s;
    return u"<Location />\n%1</Location>\n<Location /printers>\n%2</Location>\n<Location /admin>\n%3</Location>\n"_s
        .arg(access == Access::QuestionsRefused ? OnlyAnotherUser : open,
             access == Access::PrintersRefused ? OnlyAnotherUser : open, open);
}

// An operation policy that refuses this user the operations named, and
// lets everything else through.
QString policy(const QString& name, const QString& refused = {})
{
    // Job and subscription details are visible to everyone, so job titles can be listed whoever
    // submitted them.
    QString text = u"<Policy %1>\n  JobPrivateAccess all\n  JobPrivateValues none\n  SubscriptionPrivateAccess all\n"
                   "  SubscriptionPrivateValues none\n"_s.arg(name);
    // The refused operations, space separated, get their own Limit before the catch-all one, which
    // has no deny lines and so lets every user in.
    if (!refused.isEmpty())
        text += u"  <Limit %1>\n%2  </Limit>\n"_s.arg(refused, OnlyAnotherUser);
    return text + u"  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"_s;
}

// cupsFreeJobs needs the count along with the array, so the deleter carries it.
struct JobsDeleter {
    int count;
    void operator()(cups_job_t* jobs) const { cupsFreeJobs(count, jobs); }
};

}  // namespace

TestPrintService::TestPrintService(Access access)
{
    m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    // Saved before start replaces it, so the destructor can restore it, or remove it if it was
    // unset.
    m_oldServer = qgetenv("CUPS_SERVER");
    start(access);
}

TestPrintService::~TestPrintService()
{
    end();
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_oldServer);
    else
        qunsetenv("CUPS_SERVER");
}

void TestPrintService::start(Access access)
{
    const QString cupsd = QStandardPaths::findExecutable(u"cupsd"_s, ServiceFolders);
    // Each early return leaves m_failure set and CUPS_SERVER untouched; tests read failure() to
    // decide whether to skip.
    if (cupsd.isEmpty()) {
        m_failure = u"there is no cupsd (the Debian package cups)"_s;
        return;
    }
    if (!m_folder.isValid()) {
        m_failure = u"no folder for the print service"_s;
        return;
    }
    // The service runs its filters as another user, who must reach the spool.
    QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const QString& folder : {u"spool/tmp"_s, u"cache"_s, u"state"_s, u"log"_s})
        QDir(m_folder.path()).mkpath(folder);
    const QString socket = path(u"cups.sock"_s);
    const QString configuration =
        u"Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"_s.arg(socket) +
        locations(access) + policy(u"default"_s) + policy(u"refuse-questions"_s, u"Get-Printer-Attributes"_s) +
        policy(u"refuse-jobs"_s, u"Create-Job Print-Job"_s) + policy(u"refuse-documents"_s, u"Send-Document"_s);
    // FileDevice Yes lets queues use the file: device URIs that addQueue gives them.
    const QString files = u"FileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                          "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                          "AccessLog %1/log/access_log\nPageLog %1/log/page_log\nPrintcap %1/printcap\n"_s.arg(
                              m_folder.path());
    if (!writeFile(path(u"cupsd.conf"_s), configuration) || !writeFile(path(u"cups-files.conf"_s), files)) {
        m_failure = u"the print service's configuration could not be written"_s;
        return;
    }
    // Killed with the test process, whatever ends it.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so the QProcess stays its parent and can signal it, wait
    // for it and read its output.
    m_cupsd.start(cupsd, {u"-f"_s, u"-c"_s, path(u"cupsd.conf"_s), u"-s"_s, path(u"cups-files.conf"_s)});
    if (!m_cupsd.waitForStarted(CommandWait)) {
        m_failure = u"cupsd did not start: %1"_s.arg(m_cupsd.errorString());
        return;
    }
    // Stops early if cupsd exits, so a daemon that rejects its configuration fails at once rather
    // than after the full minute.
    const bool listening = QTest::qWaitFor(
        [&] { return m_cupsd.state() != QProcess::Running || answersOn(socket); }, CommandWait);
    // A timeout and an exit both count as failure; the merged output, read once the process
    // finishes, becomes the reason.
    if (!listening || m_cupsd.state() != QProcess::Running) {
        m_cupsd.waitForFinished(CommandWait);
        m_failure = u"cupsd did not start: %1"_s.arg(QString::fromLocal8Bit(m_cupsd.readAll()).trimmed());
        return;
    }
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
}

void TestPrintService::end()
{
    if (m_cupsd.state() == QProcess::NotRunning)
        return;
    // A stopped process does not act on SIGTERM until it is continued, so it is woken first.
    cont();
    m_cupsd.terminate();
    // SIGKILL is sent only when the daemon ignores SIGTERM for a minute.
    if (!m_cupsd.waitForFinished(CommandWait)) {
        m_cupsd.kill();
        m_cupsd.waitForFinished(CommandWait);
    }
}

void TestPrintService::crash()
{
    // SIGKILL works even on a stopped process, so no cont is needed; waiting lets QProcess
    // register the exit.
    if (signal(SIGKILL))
        m_cupsd.waitForFinished(CommandWait);
}

bool TestPrintService::signal(int number)
{
    // An ended process has the id 0, and a signal to 0 would reach the
    // test's whole process group.
    const qint64 id = m_cupsd.processId();
    return m_cupsd.state() == QProcess::Running && id > 0 && ::kill(static_cast<pid_t>(id), number) == 0;
}

void TestPrintService::stop()
{
    // A fatal assertion: the test ends here when no daemon runs, and m_stopped stays false.
    ASSERT_TRUE(signal(SIGSTOP)) << "the print service does not run";
    m_stopped = true;
}

void TestPrintService::cont()
{
    // Only a stop made by stop() is undone; otherwise nothing is sent.
    if (!m_stopped)
        return;
    signal(SIGCONT);
    m_stopped = false;
}

void TestPrintService::run(const QString& command, const QStringList& arguments) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A tool that is not found gives an empty program, so start fails and the expectation below
    // reports it with whatever output there was.
    process.start(QStandardPaths::findExecutable(command, ServiceFolders), arguments);
    const bool finished = process.waitForFinished(CommandWait);
    // A timeout and a nonzero exit both count as failures, but the test goes on.
    EXPECT_TRUE(finished && process.exitCode() == 0)
        << command.toStdString() << ": " << process.readAll().toStdString();
}

void TestPrintService::addQueue(const QString& name, const QStringList& paperSizes)
{
    const QString description = path(name + u".ppd"_s);
    ASSERT_TRUE(writeFile(description, passThroughDescription(name, paperSizes)));
    // -E enables the queue and makes it accept jobs, which print into the file output() names.
    run(u"lpadmin"_s, {u"-p"_s, name, u"-v"_s, u"file://"_s + output(name), u"-P"_s, description, u"-E"_s});
}

void TestPrintService::setDefault(const QString& name) { run(u"lpadmin"_s, {u"-d"_s, name}); }

void TestPrintService::refuseJobs(const QString& name) { run(u"cupsreject"_s, {name}); }

void TestPrintService::refuseByAccessRules(const QString& name, Refusal refusal)
{
    const QString policies[] = {u"refuse-questions"_s, u"refuse-jobs"_s, u"refuse-documents"_s};
    // Indexed by the Refusal value, so this array keeps the enum's order: Questions, Jobs,
    // Documents.
    run(u"lpadmin"_s, {u"-p"_s, name, u"-o"_s, u"printer-op-policy="_s + policies[static_cast<int>(refusal)]});
}

void TestPrintService::pause(const QString& name, const QString& reason)
{
    run(u"cupsdisable"_s, reason.isEmpty() ? QStringList{name} : QStringList{u"-r"_s, reason, name});
}

void TestPrintService::removeQueue(const QString& name) { run(u"lpadmin"_s, {u"-x"_s, name}); }

QString TestPrintService::output(const QString& name) const { return path(name + u".out"_s); }

QStringList TestPrintService::jobNames(const QString& name) const { return jobNames(name, CUPS_WHICHJOBS_ALL); }

QStringList TestPrintService::waitingJobNames(const QString& name) const
{
    return jobNames(name, CUPS_WHICHJOBS_ACTIVE);
}

QStringList TestPrintService::jobNames(const QString& name, int whichJobs) const
{
    QStringList names;
    // A fresh connection to this service's socket: port ignored, unencrypted, blocking, with the
    // one-minute timeout. Without a connection the list comes back empty.
    http_t* http = httpConnect2(QFile::encodeName(path(u"cups.sock"_s)).constData(), 0, nullptr, AF_UNSPEC,
                                HTTP_ENCRYPTION_NEVER, 1, CommandWait, nullptr);
    if (http == nullptr)
        return names;
    cups_job_t* jobs = nullptr;
    // The count may be zero or negative, and the loop below then adds nothing.
    const int count = cupsGetJobs2(http, &jobs, name.toUtf8().constData(), 0, whichJobs);
    const std::unique_ptr<cups_job_t, JobsDeleter> owned(jobs, JobsDeleter{count});
    std::vector<std::pair<int, QString>> byNumber;
    for (int i = 0; i < count; ++i)
        byNumber.emplace_back(jobs[i].id, QString::fromUtf8(jobs[i].title));
    httpClose(http);
    // Pairs sort by job id first, and CUPS hands out rising ids, so the names come out oldest
    // first.
    std::sort(byNumber.begin(), byNumber.end());
    for (const auto& job : byNumber)
        names.append(job.second);
    return names;
}

bool TestPrintService::waitUntilPrinted(const QString& name, int jobs) const
{
    // Polls until lpstat lists at least `jobs` completed jobs on the queue, one per line; with
    // jobs = 2, two lines of output pass.
    return QTest::qWaitFor(
        [&] {
            QProcess lpstat;
            lpstat.start(QStandardPaths::findExecutable(u"lpstat"_s, ServiceFolders),
                         {u"-W"_s, u"completed"_s, u"-o"_s, name});
            lpstat.waitForFinished(CommandWait);
            return lpstat.readAllStandardOutput().count('\n') >= jobs;
        },
        CommandWait);
}
