#pragma once

#include "platform/print/PrintError.h"
#include "platform/print/PrinterList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace print {

// How long the print service has for each answer (connecting, answering a
// question, taking the next part of a job) before the user is told that it
// does not answer.
inline constexpr std::chrono::milliseconds ServiceAnswerBound{5000};

// What the print service answered: that the printer is ready or the job
// printed, or why not.
struct ServiceAnswer {
    std::optional<PrintNotTaken::Reason> notTaken = PrintNotTaken::Reason::NoAnswer;  // empty: taken
    // The service's own words: why it refused, or why the printer is paused.
    QString serviceReason;
    // A job taken that waits in the queue until its printer is resumed.
    bool paused = false;

    // Throws PrintNotTaken for the printer when the answer is not a yes.
    void expectTaken(const QString& printer) const;
};

// What the print service says of one printer.
struct PrinterAnswer : ServiceAnswer {
    // The paper sizes it offers, by their standard names
    // ("iso_a4_210x297mm"); empty when it does not say.
    QStringList media;
};

// The questions to the print service. Each blocks until the service answers
// or the bound passes for one of its steps, so they run on threads of their
// own, never on the window's (QuestionThread).
//
// The system's printers and its default printer; nothing when the service
// does not answer or refuses to list them, which the answer says.
SystemPrinters askPrintingService();
PrinterAnswer askAboutPrinter(const QString& printer);
// Makes the job (named jobName, on paper of the standard name `media`, empty
// for the printer's own) and sends the PDF document to the printer. A job
// made whose document is not taken is cancelled.
ServiceAnswer sendJob(const QString& printer, const QString& jobName, const QString& media, const QByteArray& pdf);

// Questions under way give up at their next wait, and new ones at once: the
// program ends.
void giveUpQuestions();

// Puts a test's watch on every connection made to the print service (an
// empty one takes it away); it is called on the thread that connects.
void setServiceWatch(std::function<void()> watch);

}  // namespace print
