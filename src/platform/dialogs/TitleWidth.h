#pragma once

class QWidget;

namespace dialogs {

// The width a window needs for the desktop's title bar to show its caption
// whole: the caption in this desktop's bold font beside the bar's icon and
// buttons. The title bar is the window manager's, so this is an estimate.
int WidthToShowTitle(const QWidget& window);

}  // namespace dialogs
