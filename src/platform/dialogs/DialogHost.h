#pragma once

#include <QString>

#include <memory>

namespace dialogs {

// Message-box style values and answers, numbered as the host platform numbers
// them, because the programs pass these numbers around.
namespace Style {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;

inline int buttons(int style) { return style & 0xF; }
inline int icon(int style) { return style & 0xF0; }
// 1, 2 or 3: the preselected button.
inline int defaultButton(int style) { return ((style & 0xF00) >> 8) + 1; }
}  // namespace Style

namespace Answer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace Answer

// The program's own pictures that a box can carry in place of its icon.
enum class Picture { None = 0, Message, Question, Saved, Error, Stop };

struct MessageBoxRequest {
    QString prompt;
    int style = Style::OkOnly;  // buttons + icon + default button
    QString title;
    Picture picture = Picture::None;  // drawn by the host that shows the box
};

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString filter;    // "Name (*.ext)|*.ext|..." as the programs write it
    QString fileName;  // prefilled name, may hold a folder
    QString folder;    // folder to start in
};

// Every message box and file dialog of the programs goes through the one
// installed host: the programs install the Qt host, which shows real dialogs;
// tests install a host that answers from a queue and records what was asked.
// Until a host is installed (a command-line tool), each box is written to the
// error output and answered as if dismissed, and each file dialog is cancelled.
// Whichever host shows it, a box or file dialog is a step under way
// (StepUnderWay) while it waits for its answer.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Returns an Answer. Closing a box without a button (Esc, close box)
    // answers Cancel where the box has one, otherwise No, otherwise OK.
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    // Returns the chosen file's full path, or an empty text when cancelled.
    virtual QString fileDialog(const FileDialogRequest& request) = 0;
};

// The installed host, each of its dialogs marked as a step under way.
DialogHost& host();

// Shows a file dialog through the installed host. A request that names no
// folder (neither in folder nor in a prefilled full path) starts in the
// folder of the file the user chose last (kept in the user's settings), or
// else in the user's home folder, never in the program's working folder.
// Returns the chosen path, empty when cancelled.
QString chooseFile(FileDialogRequest request);
// Installs a host; returns the one it replaces. A null host restores the
// unattended one.
std::unique_ptr<DialogHost> setHost(std::unique_ptr<DialogHost> host);

// The answer a box gives when dismissed without a button.
int dismissAnswer(int style);

}  // namespace dialogs
