/*
 * Keeps an error number beside the user-facing description a DbError carries.
 */
#include "platform/db/DbError.h"

namespace db {

DbError::DbError(long number, const QString& description)
    : text::UserFacingError(description), m_number(number)
{
}

}  // namespace db
