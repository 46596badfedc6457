#pragma once

#include "platform/dialogs/DialogHost.h"

namespace dialogs {

// Shows real Qt dialogs, modal to the active window.
class QtDialogHost : public DialogHost {
public:
    int messageBox(const MessageBoxRequest& request) override;
    QString fileDialog(const FileDialogRequest& request) override;
};

// "Excel Files (*.xls)|*.xls|All (*.*)|*.*" in Qt's filter form.
QString toQtFilter(const QString& filter);

}  // namespace dialogs
