#pragma once

#include "platform/dialogs/DialogHost.h"

// Answers every question Yes and every message with its OK, as a user who
// saves would; cancels every file dialog.
class SavingUser : public dialogs::DialogHost {
public:
    int messageBox(const dialogs::MessageBoxRequest& request) override
    {
        return dialogs::Style::buttons(request.style) == dialogs::Style::YesNo ? dialogs::Answer::Yes
                                                                                 : dialogs::Answer::Ok;
    }
    QString fileDialog(const dialogs::FileDialogRequest&) override { return QString(); }
};
