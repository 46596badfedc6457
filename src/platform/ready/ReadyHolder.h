#pragma once

class QWidget;

namespace ready {

// The never-shown widget that widgets built ahead live under until a window
// takes them, so that they are nobody's window. It goes before the
// application does.
QWidget* holder();

}  // namespace ready
