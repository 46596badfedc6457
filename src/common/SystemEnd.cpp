#include "common/SystemEnd.h"

#include "common/EndProgram.h"
#include "common/EndRequest.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler's end of the pipe. A handler may call hardly anything
// safely, and no Qt at all: it only writes a byte, and the event loop reads
// it like any other input.
int gRequestWriter = -1;

void requestEnd(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gRequestWriter, &byte, 1);
    errno = saved;
}

class SystemEndRequests {
public:
    explicit SystemEndRequests(std::function<void()> end)
        : m_request([end = std::move(end)] {
              end();
              return !WindowsStayOpen();
          })
    {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, m_pipe) != 0)
            return;
        gRequestWriter = m_pipe[1];
        m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
            char bytes[64];
            while (::read(m_pipe[0], bytes, sizeof bytes) > 0) {
            }
            endAsked();
        });
        struct sigaction action {};
        action.sa_handler = requestEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, &m_previousTerm);
        ::sigaction(SIGHUP, &action, &m_previousHangUp);
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, m_notifier.get(), [this](QSessionManager& manager) {
            if (!manager.allowsInteraction())
                return;
            // The session manager takes its answer when this returns. A step
            // under way cannot end from here, below it on the stack, and a
            // log-out let go on would end the program without its question:
            // the log-out is cancelled, the request kept for after the step.
            if (endAsked())
                manager.release();
            else
                manager.cancel();
        });
    }

    ~SystemEndRequests()
    {
        if (!m_notifier)
            return;
        ::sigaction(SIGTERM, &m_previousTerm, nullptr);
        ::sigaction(SIGHUP, &m_previousHangUp, nullptr);
        m_notifier.reset();
        gRequestWriter = -1;
        ::close(m_pipe[0]);
        ::close(m_pipe[1]);
    }

    SystemEndRequests(const SystemEndRequests&) = delete;
    SystemEndRequests& operator=(const SystemEndRequests&) = delete;

private:
    // Whether the program ends.
    bool endAsked() { return m_request.ask(); }

    EndRequest m_request;
    int m_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previousTerm {};
    struct sigaction m_previousHangUp {};
};

}  // namespace

int RunUntilEnd(const std::function<void()>& end)
{
    const SystemEndRequests requests(end);
    return QApplication::exec();
}
