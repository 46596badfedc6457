#pragma once

#include <QVariant>

#include <vector>

namespace db {

// A field value: a null QVariant is the database Null, kept apart from an
// empty text. Integers arrive as qlonglong, reals as double, text as QString.
using Value = QVariant;

// Positional parameters, bound to the statement's "?" in order.
using Params = std::vector<Value>;

// The database Null, for binding.
inline Value Null() { return QVariant(); }

}  // namespace db
