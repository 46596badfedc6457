#pragma once

#include "platform/ready/ReadyHolder.h"

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace ready {

// Widgets built ahead, while the program waits for the user, for the windows
// that will need them. Item views with their headers, scroll areas and
// selection models are the costliest things a window builds, so a window
// that finds its views ready opens in a fraction of the time. Parts are handed
// out once and never recycled: a window always starts from parts nobody has
// used. With none ready, parts are built at once, as they would be without
// the pool.
template <typename Parts>
class Pool {
public:
    struct Recipe {
        // Builds parts under parent.
        std::function<std::unique_ptr<Parts>(QWidget* parent)> build;
        // Moves ready parts under their owner, which may be none.
        std::function<void(Parts&, QWidget* owner)> adopt;
        // Deletes the widgets of parts nobody took.
        std::function<void(Parts&)> discard;
    };

    Pool(Recipe recipe, int targetCount) : m_recipe(std::move(recipe)), m_targetCount(targetCount) {}
    ~Pool()
    {
        for (const std::unique_ptr<Parts>& parts : m_ready)
            m_recipe.discard(*parts);
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Parts moved under owner: ready ones when there are any, else built now.
    // Either way a replacement is built once the program is idle.
    std::unique_ptr<Parts> take(QWidget* owner)
    {
        std::unique_ptr<Parts> parts;
        if (m_ready.empty()) {
            parts = m_recipe.build(owner);
        } else {
            parts = std::move(m_ready.back());
            m_ready.pop_back();
            m_recipe.adopt(*parts, owner);
        }
        prepare();
        return parts;
    }

    // Starts building parts ahead, so that the first window finds them ready.
    void prepare()
    {
        if (m_refillScheduled || readyCount() >= m_targetCount)
            return;
        watchHolder();
        m_refillScheduled = true;
        QTimer::singleShot(0, &m_guard, [this] { refill(); });
    }

    int readyCount() const { return static_cast<int>(m_ready.size()); }
    int targetCount() const { return m_targetCount; }
    // 0 builds all parts when they are taken.
    void setTargetCount(int count)
    {
        m_targetCount = std::max(0, count);
        while (readyCount() > m_targetCount) {
            m_recipe.discard(*m_ready.back());
            m_ready.pop_back();
        }
        prepare();
    }

private:
    // Tops the pool up in one go: a few parts take about a millisecond, too
    // short for the user to notice.
    void refill()
    {
        m_refillScheduled = false;
        while (readyCount() < m_targetCount)
            m_ready.push_back(m_recipe.build(holder()));
    }

    // The holder takes the ready widgets, and a refill it would run, with it
    // when it goes.
    void watchHolder()
    {
        if (m_watchingHolder)
            return;
        QObject::connect(holder(), &QObject::destroyed, &m_guard, [this] {
            m_ready.clear();
            m_refillScheduled = false;
            m_watchingHolder = false;
        });
        m_watchingHolder = true;
    }

    Recipe m_recipe;
    int m_targetCount;
    std::vector<std::unique_ptr<Parts>> m_ready;
    bool m_refillScheduled = false;
    bool m_watchingHolder = false;
    // Goes first, and with it the pool's pending refill and its watch.
    QObject m_guard;
};

}  // namespace ready
