#pragma once

#include <QList>
#include <QRandomGenerator>

#include <numeric>
#include <vector>

namespace schooldb {

// Choices drawn from a seeded generator, so that one seed gives one school.

// True in about perMille of a thousand draws.
inline bool chance(QRandomGenerator& random, int perMille) { return random.bounded(1000) < perMille; }

template <typename T>
const T& pick(QRandomGenerator& random, const QList<T>& items)
{
    return items.at(static_cast<qsizetype>(random.bounded(static_cast<quint32>(items.size()))));
}

// The index of the weight drawn, each index as likely as its weight.
inline int weightedIndex(QRandomGenerator& random, const std::vector<int>& weights)
{
    int draw = static_cast<int>(random.bounded(std::accumulate(weights.begin(), weights.end(), 0)));
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        draw -= weights[static_cast<std::size_t>(i)];
        if (draw < 0)
            return i;
    }
    return static_cast<int>(weights.size()) - 1;
}

}  // namespace schooldb
