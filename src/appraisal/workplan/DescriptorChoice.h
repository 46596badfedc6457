#pragma once

#include "common/SliceSave.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace workplan {

// One rated item of a post level 3 to 4 standard, offered for the choice.
struct DescriptorItem {
    qint64 standardId = 0;
    qint64 criteriaId = 0;  // the row's key
    QString text;           // the criterion, an empty line, "(a)Activity"
};

struct DescriptorStandard {
    QString title;                // "Performance Standard 2: NAME"
    QString levelsOfPerformance;  // line breaks shown as ", "
    std::vector<DescriptorItem> items;
};

// The standard of the post level 3 to 4 tables with every rated item, in
// ascending key; none when there is no such standard. Throws db::DbError.
std::optional<DescriptorStandard> ReadDescriptorStandard(const db::Connection& connection, int standard);

// The stored choice that one save of a standard replaces.
SliceKey DescriptorSlice(qint64 dataYear, qint64 educatorId, int standard);

// The slice's stored choice: each item's key with its status as stored.
std::map<qint64, QString> ReadSavedChoice(const db::Connection& connection, const SliceKey& slice);

// The status of each item, in row order, from the stored row with the
// item's key; an item without one starts chosen ("Yes").
std::vector<QString> PlaceSavedChoice(const std::vector<DescriptorItem>& items,
                                      const std::map<qint64, QString>& saved);

// What a save writes into the slice: one row per item, its status as shown
// and the day of the save.
SliceRows DescriptorWrite(const SliceKey& slice, const std::vector<qint64>& keys,
                          const std::vector<QString>& statuses, const QDate& today);

}  // namespace workplan
