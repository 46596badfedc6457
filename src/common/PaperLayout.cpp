#include "common/PaperLayout.h"

void WithPaperLayout(const PaperLayout& layout, const std::function<void()>& output)
{
    if (!layout) {
        output();
        return;
    }
    layout(false);
    try {
        output();
    } catch (...) {
        layout(true);
        throw;
    }
    layout(true);
}
