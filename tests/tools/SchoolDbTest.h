#pragma once

#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"
#include "support/TestEnvironment.h"

#include <memory>

// Base of the builder's tests: opens built schools and reads single values.
class SchoolDbTest : public HollinTest {
protected:
    static std::unique_ptr<db::Connection> open(const QString& path)
    {
        auto connection = std::make_unique<db::Connection>();
        connection->open(path, settings::DatabasePassword());
        return connection;
    }

    // The first field of the first row as text: "<Null>" for Null and
    // "<no row>" when nothing matches.
    static QString value(const db::Connection& connection, const QString& sql, const db::Params& params = {})
    {
        const db::Recordset rs = connection.query(sql, params);
        if (rs.eof())
            return QStringLiteral("<no row>");
        return rs.field(0).isNull() ? QStringLiteral("<Null>") : rs.field(0).toString();
    }
};
