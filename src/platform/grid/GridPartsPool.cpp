#include "platform/grid/GridPartsPool.h"

#include "platform/grid/GridView.h"
#include "platform/grid/SheetModel.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace grid {

namespace {

// Enough for the windows with the most grids; more would only hold memory.
constexpr int DefaultTargetCount = 6;

struct Pool {
    // The ready parts' views live under this never-shown widget, so that
    // they are nobody's window.
    QWidget* holder = nullptr;
    std::vector<std::unique_ptr<GridParts>> ready;
    int targetCount = DefaultTargetCount;
    bool refillScheduled = false;
};

Pool& pool()
{
    static Pool instance;
    return instance;
}

// The widgets must go while the application still stands.
void destroyPool()
{
    Pool& p = pool();
    delete p.holder;
    p.holder = nullptr;
    p.ready.clear();
    p.refillScheduled = false;
}

QWidget* holder()
{
    Pool& p = pool();
    if (!p.holder) {
        p.holder = new QWidget;
        p.holder->setObjectName(QStringLiteral("gridPartsPool"));
        p.holder->setAttribute(Qt::WA_QuitOnClose, false);
        qAddPostRoutine(destroyPool);
    }
    return p.holder;
}

// Tops the pool up in one go: a few parts take about a millisecond, too short
// for the user to notice.
void refill()
{
    Pool& p = pool();
    p.refillScheduled = false;
    while (static_cast<int>(p.ready.size()) < p.targetCount)
        p.ready.push_back(buildGridParts(holder()));
}

void scheduleRefill()
{
    Pool& p = pool();
    if (p.refillScheduled || static_cast<int>(p.ready.size()) >= p.targetCount)
        return;
    p.refillScheduled = true;
    QTimer::singleShot(0, holder(), refill);
}

}  // namespace

std::unique_ptr<GridParts> GridPartsPool::take(QWidget* owner)
{
    Pool& p = pool();
    std::unique_ptr<GridParts> parts;
    if (p.ready.empty()) {
        parts = buildGridParts(owner);
    } else {
        parts = std::move(p.ready.back());
        p.ready.pop_back();
        parts->model->setParent(owner);
        parts->view->setParent(owner);
    }
    scheduleRefill();
    return parts;
}

void GridPartsPool::prepare() { scheduleRefill(); }

int GridPartsPool::readyCount() { return static_cast<int>(pool().ready.size()); }

int GridPartsPool::targetCount() { return pool().targetCount; }

void GridPartsPool::setTargetCount(int count)
{
    Pool& p = pool();
    p.targetCount = std::max(0, count);
    while (static_cast<int>(p.ready.size()) > p.targetCount) {
        delete p.ready.back()->view;
        delete p.ready.back()->model;
        p.ready.pop_back();
    }
    scheduleRefill();
}

}  // namespace grid
