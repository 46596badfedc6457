#pragma once

#include "platform/dialogs/DialogHost.h"

#include <QPixmap>

namespace dialogs {

// The program's own pictures for message boxes, one distinct 32 x 32 picture
// per role; null for None. Drawn once, on first use, and kept for the rest of
// the run.
QPixmap boxPicture(Picture role);

}  // namespace dialogs
