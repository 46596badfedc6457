/*
 * Keeps a pool of list boxes built ahead of time, alongside the grids' ready parts, so a window
 * can take one instead of building it as it opens.
 */
#include "common/ReadyWidgets.h"

#include "platform/grid/ReadyGridParts.h"

#include <QListWidget>

namespace {

// A chooser shows two.
constexpr int ReadyCount = 2;

}  // namespace

ready::Pool<ReadyListBox>& readyListBoxes()
{
    // Built on the first call. build makes a QListWidget under the given parent, adopt moves a
    // ready box to its owner, and discard deletes it; ReadyCount is the number kept ready.
    static ready::Pool<ReadyListBox> pool(
        {
            .build = [](QWidget* parent) { return std::make_unique<ReadyListBox>(ReadyListBox{new QListWidget(parent)}); },
            .adopt = [](ReadyListBox& box, QWidget* owner) { box.widget->setParent(owner); },
            .discard = [](ReadyListBox& box) { delete box.widget; },
        },
        ReadyCount);
    return pool;
}

QListWidget* TakeListBox() { return readyListBoxes().take(nullptr)->widget; }

void PrepareReadyWidgets()
{
    grid::readyGridParts().prepare();
    readyListBoxes().prepare();
}
