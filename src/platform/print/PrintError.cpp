/*
 * Turns each way a print can fail into the sentence the user reads. Every reason for a print not
 * taken gets its own wording, naming the printer and saying whether anything printed, and the
 * exception keeps the reason beside that text for callers to act on.
 */
#include "platform/print/PrintError.h"

using namespace Qt::StringLiterals;

namespace print {
namespace {
// `refused` names what was refused, as "the print job for".
QString refusedByAccessRules(const QString& refused, const QString& printer)
{
    return u"The print service refused %1 the printer \"%2\": its access rules do not allow it. Nothing was "
           "printed."_s.arg(refused, printer);
}

QString notTakenDescription(PrintNotTaken::Reason reason, const QString& printer, const QString& serviceReason)
{
    using Reason = PrintNotTaken::Reason;
    switch (reason) {
    case Reason::NoAnswer:
        return u"The printer \"%1\" or its print service does not answer. Nothing was printed."_s.arg(printer);
    case Reason::PrinterGone:
        return u"The printer \"%1\" is no longer available. Nothing was printed; please choose a printer from "
               "the list."_s.arg(printer);
    case Reason::NotAccepting:
        return u"The printer \"%1\" does not accept print jobs at present. Nothing was printed."_s.arg(printer);
    case Reason::Refused:
        return u"The printer \"%1\" refused the print job (%2). Nothing was printed."_s.arg(printer, serviceReason);
    case Reason::JobForbidden:
        // The phrase completes the shared sentence: "refused the print job for the printer" or
        // "refused to answer about the printer".
        return refusedByAccessRules(u"the print job for"_s, printer);
    case Reason::QuestionForbidden:
        return refusedByAccessRules(u"to answer about"_s, printer);
    case Reason::Lost:
        return u"The print job was lost: the print service of the printer \"%1\" ended before it took the job. "
               "Nothing was printed."_s.arg(printer);
    // Unlike the other reasons, this one cannot rule out a print, so it asks the user to check
    // before printing again.
    case Reason::Unconfirmed:
        return u"The print service of the printer \"%1\" did not confirm the print job, which may not have been "
               "printed. Please look at the printer before you print again."_s.arg(printer);
    }
    // Reached only by a value outside the listed reasons, which then gets an empty description.
    return {};
}
}  // namespace

// The description is built before the base is made, and the reason is kept for callers to branch
// on.
PrintNotTaken::PrintNotTaken(Reason reason, const QString& printer, const QString& serviceReason)
    : PrintError(notTakenDescription(reason, printer, serviceReason)), m_reason(reason)
{
}

QString jobWaitsDescription(const QString& printer, const QString& reason)
{
    // An empty reason drops the quoted part. For example, "Out of paper" gives: The printer "P" is
    // paused ("Out of paper").
    const QString paused = reason.isEmpty() ? u"The printer \"%1\" is paused."_s.arg(printer)
                                            : u"The printer \"%1\" is paused (\"%2\")."_s.arg(printer, reason);
    return paused + u" Your print job waits in its queue and prints when the printer is resumed."_s;
}

QString listForbiddenDescription()
{
    return u"The print service refused to list its printers: its access rules do not allow it."_s;
}

}  // namespace print
