#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace appraisal {

// The rows of one reference table as they are stored: numbers as qlonglong,
// texts as QString with every blank they carry.
struct ReferenceTable {
    QString name;
    QStringList columns;
    std::vector<db::Params> rows;  // in key order
};

// The seven reference tables of the appraisal instrument, in the order the
// table set-up run rewrites them.
const std::vector<ReferenceTable>& TelvoReferenceTables();

}  // namespace appraisal
