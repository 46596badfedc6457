#pragma once

#include "platform/text/UserFacingError.h"

#include <QString>

namespace print {

// The number a printer failure is reported under, as users of the host
// platform know it ("Printer error").
inline constexpr long PrinterErrorNumber = 482;

// A printer that cannot start, continue or finish a print job.
class PrintError : public text::UserFacingError {
public:
    using text::UserFacingError::UserFacingError;
};

// A print that the printer or its print service did not take: nothing was
// printed (or nothing for certain), and the description says why in the
// user's words. The user may try again or choose another printer.
class PrintNotTaken : public PrintError {
public:
    enum class Reason {
        NoAnswer,           // the service did not answer in time, or is not there
        PrinterGone,        // the printer was removed
        NotAccepting,       // the printer does not take jobs at present
        Refused,            // the service refused the job, for the reason it gave
        JobForbidden,       // the service's access rules refused the job
        QuestionForbidden,  // its access rules refused to say whether the printer is ready
        Lost,               // the service ended before it took the job
        Unconfirmed,        // the job was sent, but its receipt never came
    };

    // serviceReason: the service's own words, for Refused.
    PrintNotTaken(Reason reason, const QString& printer, const QString& serviceReason = {});

    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

// What the user is told of a job the print service took but holds: its
// printer is paused, for the reason its administrator gave (empty: none).
QString jobWaitsDescription(const QString& printer, const QString& reason);

// What the user is told when the print service's access rules refuse to
// list its printers.
QString listForbiddenDescription();

}  // namespace print
