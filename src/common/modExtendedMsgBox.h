#pragma once

#include "platform/dialogs/DialogHost.h"

#include <QString>

// The message routines every window talks to the user through. Each box
// carries one of the program's own pictures in place of the standard icon.

// Shows a box with the style value (buttons + icon + default button) and the
// picture; returns the answer (dialogs::Answer). With a picture the box is
// shown as an information box carrying that picture.
int ExtMsgBox(const QString& prompt, int buttons, const QString& title, dialogs::Picture picture);

// An OK box titled "User Message".
void UserMessage(const QString& message);
// A Yes/No box titled "User Question?", No preselected; true unless No.
bool UserQuestion(const QString& question);
// "Your Information has been Saved." titled "Data Saved".
void DataSavedMessage();
// The error report: title "Error : <number>", and the description, location
// and procedure on three lines.
void ReportError(const QString& location, const QString& description, const QString& procedure,
                 double number);

// The question a window asks before leaving unsaved work: Yes/No, No preselected,
// with the stop picture. True when the user answers Yes.
bool ConfirmLeaveUnsaved();

// A plain box without a picture, OK only (OrvanMain's results, "No file selected.").
void PlainMessage(const QString& prompt, const QString& title);
