#pragma once

#include "platform/dialogs/DialogHost.h"

#include <QPixmap>

// The program's own pictures for message boxes, one distinct 32 x 32 picture
// per role. Drawn once, on first use, and kept for the rest of the run.
class frmImages {
public:
    static QPixmap picture(dialogs::Picture role);
};
