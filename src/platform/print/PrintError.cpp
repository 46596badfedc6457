#include "platform/print/PrintError.h"

namespace print {

PrintError::PrintError(const QString& description)
    : std::runtime_error(description.toStdString()), m_description(description)
{
}

}  // namespace print
