#pragma once

namespace db {
class Connection;
}

namespace schooldb {

struct SchoolData;
struct Variants;

// Creates the host tables that the variants keep, with their rows and
// indexes. The caller holds the transaction.
void writeSchool(db::Connection& connection, const SchoolData& school, const Variants& variants);

}  // namespace schooldb
