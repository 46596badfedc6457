#pragma once

#include <QString>

#include <stdexcept>

namespace print {

// The number a printer failure is reported under, as users of the host
// platform know it ("Printer error").
inline constexpr long PrinterErrorNumber = 482;

// A printer that cannot start, continue or finish a print job.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& description);

    const QString& description() const { return m_description; }

private:
    QString m_description;
};

}  // namespace print
