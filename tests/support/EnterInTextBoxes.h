#pragma once

class QWidget;

// Enter in a text box does that box's own action only (its returnPressed,
// which each window's own tests check): it never presses a button of the
// window, not even one the user pressed or reached with Tab before, which
// a dialog would otherwise keep as its default. Checked with the window
// active, in every visible text box, once after each visible button has had
// the focus; the boxes' own actions are held off meanwhile.
void ExpectEnterInTextBoxesPressesNoButton(QWidget& window);
