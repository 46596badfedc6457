/*
 * Every box goes through ExtMsgBox, which fills a dialogs::MessageBoxRequest and hands it to the
 * dialog host; the other routines only fix each kind of box's prompt, buttons, title and picture.
 */
#include "common/modExtendedMsgBox.h"

using dialogs::Picture;
namespace Style = dialogs::Style;

int ExtMsgBox(const QString& prompt, int buttons, const QString& title, Picture picture)
{
    int style = buttons;
    // With a picture, the Critical and Question bits are cleared and Information set, while the
    // button and default-button bits stay; YesNo + DefaultButton2 with Picture::Question becomes
    // YesNo + DefaultButton2 + Information.
    if (picture != Picture::None)
        style = (buttons & ~(Style::Critical | Style::Question)) | Style::Information;
    dialogs::MessageBoxRequest request;
    request.prompt = prompt;
    request.style = style;
    request.title = title;
    request.picture = picture;
    return dialogs::host().messageBox(request);
}

void UserMessage(const QString& message)
{
    ExtMsgBox(message, Style::OkOnly, QStringLiteral("User Message"), Picture::Message);
}

bool UserQuestion(const QString& question)
{
    const int answer = ExtMsgBox(question, Style::YesNo + Style::DefaultButton2, QStringLiteral("User Question?"),
                                 Picture::Question);
    // Any answer but No counts as yes, unlike ConfirmLeaveUnsaved, which needs Yes exactly.
    return answer != dialogs::Answer::No;
}

void DataSavedMessage()
{
    ExtMsgBox(QStringLiteral("Your Information has been Saved."), Style::OkOnly, QStringLiteral("Data Saved"),
              Picture::Saved);
}

void ReportError(const QString& location, const QString& description, const QString& procedure, double number)
{
    // Error numbers are whole numbers, large negative ones among them: no
    // exponent and no decimals, whatever their size.
    const bool whole = number == static_cast<double>(static_cast<long long>(number));
    // Example: -2147467259 is whole, so the title is "Error : -2147467259" rather than the default
    // format's exponent form; 1.5 would show as "1.5".
    const QString title = QStringLiteral("Error : ") + (whole ? QString::number(number, 'f', 0) : QString::number(number));
    const QString text = QStringLiteral("Error Description: ") + description + QStringLiteral("\r\nLocation: ") +
                         location + QStringLiteral("\r\nProcedure: ") + procedure;
    ExtMsgBox(text, Style::OkOnly, title, Picture::Error);
}

bool ConfirmLeaveUnsaved()
{
    const int answer = ExtMsgBox(
        QStringLiteral("You have NOT saved your data. Are you sure you want to continue without saving?"),
        Style::YesNo + Style::DefaultButton2, QStringLiteral("Data has NOT been Saved"), Picture::Stop);
    // Only an explicit Yes lets the window leave unsaved work.
    return answer == dialogs::Answer::Yes;
}

void PlainMessage(const QString& prompt, const QString& title)
{
    ExtMsgBox(prompt, Style::OkOnly, title, Picture::None);
}
