#pragma once

#include "platform/ready/ReadyPool.h"

class QListWidget;

struct ReadyListBox {
    QListWidget* widget = nullptr;
};

// The choosers' list boxes, built ahead.
ready::Pool<ReadyListBox>& readyListBoxes();

// A list box for a window: a ready one when there is one, else a new one.
// Like a new one it has no parent yet, so that it takes its place in the
// window's tab order where the window's layout puts it.
QListWidget* TakeListBox();

// Starts building the grids' parts and the list boxes ahead, for the first
// windows to find them ready.
void PrepareReadyWidgets();
