#include "platform/db/DbError.h"

namespace db {

DbError::DbError(long number, const QString& description)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{
}

}  // namespace db
