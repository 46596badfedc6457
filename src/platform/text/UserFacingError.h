#pragma once

#include <QString>

#include <stdexcept>

namespace text {

// A failure whose description is written for the user, which an error report
// shows as it is. Any other exception is a fault of the program: its words
// are the code's, for its developers, and never reach the user.
class UserFacingError : public std::runtime_error {
public:
    explicit UserFacingError(const QString& description)
        : std::runtime_error(description.toStdString()), m_description(description)
    {
    }

    const QString& description() const { return m_description; }

private:
    QString m_description;
};

}  // namespace text
