#include "platform/print/PrintService.h"

#include <QDeadlineTimer>

#include <cups/cups.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace print {
namespace {

std::atomic<bool> givenUp{false};

std::mutex watchMutex;
std::function<void()> serviceWatch;

// How often a wait for the service looks whether to go on waiting.
constexpr double WaitSlice = 0.1;  // seconds

// The document goes out in parts, and each part gets the whole bound.
constexpr qsizetype DocumentPart = 64 * 1024;

struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

// Never asks for a password on the terminal, which a window program does
// not have; a service that wants one refuses the question instead.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// One connection to the print service, which gives up waiting when the
// bound of the current step passes or the program ends.
class ServiceConnection {
public:
    ServiceConnection()
    {
        {
            const std::lock_guard lock(watchMutex);
            if (serviceWatch)
                serviceWatch();
        }
        cupsSetPasswordCB2(noPassword, nullptr);
        nextStep();
        if (givenUp)
            return;
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              static_cast<int>(ServiceAnswerBound.count()), nullptr);
        if (m_http == nullptr)
            m_silent = m_deadline.hasExpired();
        else
            httpSetTimeout(m_http, WaitSlice, &ServiceConnection::waitOn, this);
    }
    ~ServiceConnection()
    {
        if (m_http != nullptr)
            httpClose(m_http);
    }
    ServiceConnection(const ServiceConnection&) = delete;
    ServiceConnection& operator=(const ServiceConnection&) = delete;

    http_t* http() const { return m_http; }
    // The next step gets the whole bound.
    void nextStep() { m_deadline = QDeadlineTimer(ServiceAnswerBound); }
    // Whether a wait ended because the service did not answer in time
    // (rather than because it closed the connection or is not there).
    bool silent() const { return m_silent; }

private:
    static int waitOn(http_t*, void* self)
    {
        auto* connection = static_cast<ServiceConnection*>(self);
        if (!givenUp && !connection->m_deadline.hasExpired())
            return 1;
        connection->m_silent = true;
        return 0;
    }

    http_t* m_http = nullptr;
    QDeadlineTimer m_deadline;
    bool m_silent = false;
};

QByteArray printerUri(const QString& printer)
{
    std::array<char, HTTP_MAX_URI> uri{};
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), static_cast<int>(uri.size()), "ipp", nullptr, "localhost",
                     ippPort(), "/printers/%s", printer.toUtf8().constData());
    return QByteArray(uri.data());
}

// The printer's own address at the service. A job goes there from its
// first step, so that the rules that guard the printer refuse it before it
// is made.
QByteArray printerResource(const QString& printer) { return "/printers/" + printer.toUtf8(); }

ipp_t* requestFor(ipp_op_t operation, const QByteArray& uri)
{
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

// An answer that says the question went through, for any of IPP's
// successful status codes.
bool succeeded(ipp_t* response) { return ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE; }

// Whether the service's access rules refused the request: by the status of
// its answer, or, without an answer, by the HTTP status it gave (401 or 403,
// or a password it asked for and did not get).
bool forbidden(http_t* http, ipp_t* response)
{
    switch (response != nullptr ? ippGetStatusCode(response) : cupsLastError()) {
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return true;
    default:
        break;
    }
    if (response != nullptr || http == nullptr)
        return false;
    const http_status_t status = httpGetStatus(http);
    return status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_FORBIDDEN ||
           status == HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED;
}

QString statusMessage(ipp_t* response)
{
    ipp_attribute_t* message = ippFindAttribute(response, "status-message", IPP_TAG_TEXT);
    const char* text = message != nullptr ? ippGetString(message, 0, nullptr) : nullptr;
    return QString::fromUtf8(text != nullptr ? text : ippErrorString(ippGetStatusCode(response)));
}

QStringList stringsOf(ipp_t* response, const char* name)
{
    QStringList values;
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i)
        values.append(QString::fromUtf8(ippGetString(attribute, i, nullptr)));
    return values;
}

// Best effort, for a job that must not print after all. A silent service
// is not asked again: the user would wait the whole bound once more.
void cancelJob(ServiceConnection& service, const QByteArray& uri, int jobId)
{
    if (service.silent())
        return;
    service.nextStep();
    ipp_t* request = requestFor(IPP_OP_CANCEL_JOB, uri);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    Ipp(cupsDoRequest(service.http(), request, "/"));
}

using Reason = PrintNotTaken::Reason;

// Why a step of a job got no answer (`response` empty) or one that is not a
// yes: the service was silent, its access rules refused the step, it ended
// before it answered, or it refused for a reason of its own.
ServiceAnswer notTaken(const ServiceConnection& service, ipp_t* response)
{
    if (service.silent())
        return {Reason::NoAnswer, {}};
    if (forbidden(service.http(), response))
        return {Reason::JobForbidden, {}};
    if (response == nullptr)
        return {Reason::Lost, {}};
    switch (ippGetStatusCode(response)) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return {Reason::NotAccepting, {}};
    case IPP_STATUS_ERROR_NOT_FOUND:
        return {Reason::PrinterGone, {}};
    default:
        return {Reason::Refused, statusMessage(response)};
    }
}

// The answer to a job the service took: whether its printer is paused, so
// that the job waits in the queue, and why. A service that does not say
// leaves the job as taken.
ServiceAnswer takenJob(ServiceConnection& service, const QByteArray& uri)
{
    service.nextStep();
    ipp_t* request = requestFor(IPP_OP_GET_PRINTER_ATTRIBUTES, uri);
    static const std::array<const char*, 2> wanted{"printer-state", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", static_cast<int>(wanted.size()),
                  nullptr, wanted.data());
    const Ipp response(cupsDoRequest(service.http(), request, "/"));
    ServiceAnswer taken{std::nullopt, {}};
    if (response == nullptr || !succeeded(response.get()))
        return taken;
    ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
    taken.paused = state != nullptr && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    if (taken.paused) {
        const QString reason = stringsOf(response.get(), "printer-state-message").value(0);
        // The service's own word for a pause without a reason is no reason.
        if (reason.compare(u"Paused"_s, Qt::CaseInsensitive) != 0)
            taken.serviceReason = reason;
    }
    return taken;
}

// Sends the document of the job made.
ServiceAnswer sendDocument(ServiceConnection& service, const QByteArray& uri, const QByteArray& resource, int jobId,
                           const QString& jobName, const QByteArray& pdf)
{
    service.nextStep();
    Ipp send(requestFor(IPP_OP_SEND_DOCUMENT, uri));
    ippAddInteger(send.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippAddString(send.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, jobName.toUtf8().constData());
    ippAddString(send.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
    ippAddBoolean(send.get(), IPP_TAG_OPERATION, "last-document", 1);
    if (cupsSendRequest(service.http(), send.get(), resource.constData(), CUPS_LENGTH_VARIABLE) != HTTP_STATUS_CONTINUE)
        return notTaken(service, nullptr);
    for (qsizetype sent = 0; sent < pdf.size(); sent += DocumentPart) {
        service.nextStep();
        const qsizetype part = std::min(DocumentPart, pdf.size() - sent);
        if (cupsWriteRequestData(service.http(), pdf.constData() + sent, static_cast<size_t>(part)) !=
            HTTP_STATUS_CONTINUE)
            return notTaken(service, nullptr);
    }
    service.nextStep();
    const Ipp received(cupsGetResponse(service.http(), resource.constData()));
    if (received == nullptr) {
        // The whole document went out: it may print when the service comes
        // back, unless the service refused it.
        const ServiceAnswer answer = notTaken(service, nullptr);
        return answer.notTaken == Reason::JobForbidden ? answer : ServiceAnswer{Reason::Unconfirmed, {}};
    }
    if (!succeeded(received.get()))
        return notTaken(service, received.get());
    return takenJob(service, uri);
}

}  // namespace

SystemPrinters askPrintingService()
{
    using Listing = SystemPrinters::Listing;
    ServiceConnection service;
    if (service.http() == nullptr)
        return {{}, {}, Listing::Unread};
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    const Ipp response(cupsDoRequest(service.http(), request, "/"));
    if (!service.silent() && forbidden(service.http(), response.get()))
        return {{}, {}, Listing::Forbidden};
    SystemPrinters printers;
    // A service without printers answers "not found".
    if (response != nullptr && ippGetStatusCode(response.get()) == IPP_STATUS_ERROR_NOT_FOUND)
        return printers;
    if (response == nullptr || !succeeded(response.get()))
        return {{}, {}, Listing::Unread};
    for (ipp_attribute_t* attribute = ippFirstAttribute(response.get()); attribute != nullptr;
         attribute = ippNextAttribute(response.get())) {
        if (qstrcmp(ippGetName(attribute), "printer-name") == 0)
            printers.names.append(QString::fromUtf8(ippGetString(attribute, 0, nullptr)));
    }
    std::sort(printers.names.begin(), printers.names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // The user's own choice of default (its settings, LPDEST or PRINTER)
    // before the service's.
    service.nextStep();
    if (const char* name = cupsGetDefault2(service.http()))
        printers.defaultName = QString::fromUtf8(name);
    return printers;
}

void ServiceAnswer::expectTaken(const QString& printer) const
{
    if (notTaken)
        throw PrintNotTaken(*notTaken, printer, serviceReason);
}

PrinterAnswer askAboutPrinter(const QString& printer)
{
    PrinterAnswer answer;
    ServiceConnection service;
    if (service.http() == nullptr)
        return answer;
    ipp_t* request = requestFor(IPP_OP_GET_PRINTER_ATTRIBUTES, printerUri(printer));
    static const std::array<const char*, 2> wanted{"printer-is-accepting-jobs", "media-supported"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", static_cast<int>(wanted.size()),
                  nullptr, wanted.data());
    const Ipp response(cupsDoRequest(service.http(), request, "/"));
    if (!service.silent() && forbidden(service.http(), response.get())) {
        answer.notTaken = Reason::QuestionForbidden;
    } else if (response == nullptr) {
        return answer;
    } else if (ippGetStatusCode(response.get()) == IPP_STATUS_ERROR_NOT_FOUND) {
        answer.notTaken = Reason::PrinterGone;
    } else if (!succeeded(response.get())) {
        answer.notTaken = Reason::Refused;
        answer.serviceReason = statusMessage(response.get());
    } else {
        ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        const bool takesJobs = accepting == nullptr || ippGetBoolean(accepting, 0) != 0;
        answer.notTaken = takesJobs ? std::nullopt : std::optional(Reason::NotAccepting);
        answer.media = stringsOf(response.get(), "media-supported");
    }
    return answer;
}

ServiceAnswer sendJob(const QString& printer, const QString& jobName, const QString& media, const QByteArray& pdf)
{
    ServiceConnection service;
    if (service.http() == nullptr)
        return notTaken(service, nullptr);
    const QByteArray uri = printerUri(printer);
    const QByteArray resource = printerResource(printer);

    ipp_t* create = requestFor(IPP_OP_CREATE_JOB, uri);
    ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobName.toUtf8().constData());
    if (!media.isEmpty())
        ippAddString(create, IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr, media.toUtf8().constData());
    const Ipp created(cupsDoRequest(service.http(), create, resource.constData()));
    if (created == nullptr || !succeeded(created.get()))
        return notTaken(service, created.get());
    ipp_attribute_t* jobIdAttribute = ippFindAttribute(created.get(), "job-id", IPP_TAG_INTEGER);
    if (jobIdAttribute == nullptr)
        return {Reason::Refused, u"no job number"_s};
    const int jobId = ippGetInteger(jobIdAttribute, 0);

    // The job exists now: one whose document the service did not take would
    // wait in the queue, empty, until the service gives up on it.
    const ServiceAnswer answer = sendDocument(service, uri, resource, jobId, jobName, pdf);
    if (answer.notTaken)
        cancelJob(service, uri, jobId);
    return answer;
}

void giveUpQuestions() { givenUp = true; }

void setServiceWatch(std::function<void()> watch)
{
    const std::lock_guard lock(watchMutex);
    serviceWatch = std::move(watch);
}

}  // namespace print
