/*
 * Maps between language names and codes 1 to 11 by position in one name table, code n being
 * kNames[n-1]. Both lookups give nullopt for anything outside the table, and names must match
 * exactly, case included.
 */
#include "assessment/sampling/LanguageCodes.h"

#include <array>

namespace assessment {
namespace {

constexpr std::array<const char16_t*, 11> kNames = {
    u"Afrikaans", u"English", u"IsiNdebele", u"SiSwati", u"IsiXhosa", u"IsiZulu",
    u"SeSotho",   u"SePedi",  u"SeTswana",   u"TshiVenda", u"XiTsonga",
};

}  // namespace

std::optional<QString> LanguageName(qint64 code)
{
    if (code < 1 || code > static_cast<qint64>(kNames.size()))
        return std::nullopt;
    return QString::fromUtf16(kNames[static_cast<std::size_t>(code - 1)]);
}

std::optional<int> LanguageCode(const QString& name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == QString::fromUtf16(kNames[i]))
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

}  // namespace assessment
