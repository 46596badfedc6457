#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A print service of the test's own: a cupsd that the test runs (as root),
// with its configuration, spool, logs and socket in a folder of its own and
// CUPS_SERVER pointing at the socket while it lives; never the system's
// service or its configuration. Its queues print the PDF documents they get,
// unchanged, into files of their own.
//
// However the test ends, the service ends with it: a stopped service is let
// go on and ended, and one whose test process dies is killed with it.
//
// Its access rules refuse nobody, unless the test asks otherwise: a queue
// can be given rules that refuse this user's questions, jobs or documents,
// and the whole service can start with rules that refuse this user every
// question, or every request to a printer's own address (where jobs are
// sent). Its administrator's commands are never refused.
class TestPrintService {
public:
    enum class Access { Open, QuestionsRefused, PrintersRefused };
    // What a queue's access rules refuse: questions about the printer, new
    // jobs, or the document of a job already made.
    enum class Refusal { Questions, Jobs, Documents };

    explicit TestPrintService(Access access = Access::Open);
    ~TestPrintService();
    TestPrintService(const TestPrintService&) = delete;
    TestPrintService& operator=(const TestPrintService&) = delete;

    // Empty while the service runs; otherwise why it could not start, which
    // a test gives as its reason to skip.
    const QString& failure() const { return m_failure; }

    // A queue that offers the paper sizes named ("A4", "A3").
    void addQueue(const QString& name, const QStringList& paperSizes = {QStringLiteral("A4"), QStringLiteral("A3")});
    void setDefault(const QString& name);
    void refuseJobs(const QString& name);
    void refuseByAccessRules(const QString& name, Refusal refusal);
    // The queue takes jobs but holds them until it is resumed, as its
    // administrator pauses it; an empty reason gives none.
    void pause(const QString& name, const QString& reason);
    void removeQueue(const QString& name);
    // The file the queue prints into.
    QString output(const QString& name) const;

    // The names of the jobs the queue was given, in order, printed or not.
    QStringList jobNames(const QString& name) const;
    // The names of the jobs that wait in the queue, neither printed nor
    // cancelled.
    QStringList waitingJobNames(const QString& name) const;
    // Waits until the queue has printed `jobs` jobs; false when it did not
    // within a minute.
    bool waitUntilPrinted(const QString& name, int jobs) const;

    // The service takes connections but answers nothing, as a service that
    // hangs; cont lets it go on.
    void stop();
    void cont();
    // The service ends, as when it is stopped for good.
    void end();
    // The service dies at once, stopped or not, as one the system kills.
    void crash();

private:
    void start(Access access);
    QStringList jobNames(const QString& name, int whichJobs) const;
    // Signals the service while it runs; false once it has ended, when
    // there is no process of its own left to signal.
    bool signal(int number);
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // Runs one of the service's commands on it; the test fails when it does.
    void run(const QString& command, const QStringList& arguments) const;

    QTemporaryDir m_folder;
    QProcess m_cupsd;
    QString m_failure;
    bool m_stopped = false;
    QByteArray m_oldServer;
    bool m_hadServer = false;
};
