#pragma once

class QWidget;

// Enter (Return or the keypad's Enter) presses the focused button, as Space
// does, on every visible and enabled button of the window. Checked with the
// window active; the buttons' own actions are cut off first, so the window
// serves no further steps of the test.
void ExpectEnterPressesEveryFocusedButton(QWidget& window);
