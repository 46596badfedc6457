#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The name a value of an enumeration is declared with ("Checklist" for
// EducatorWindow::Checklist), so that a check names a kind as the code does
// rather than by its number. The compiler writes the name into the name of
// a function made for the value; a value without a name of its own gives its
// number. The enumeration's values run from 0 to Count, its last.
namespace enumerator_name {

template <auto Value>
constexpr std::string_view of()
{
    // "... [with auto Value = EducatorWindow::Checklist; ...]", or
    // "(EducatorWindow)9" in its place for a value without a name.
    constexpr std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "Value = ";
    constexpr std::size_t start = function.find(marker) + marker.size();
    constexpr std::string_view value = function.substr(start, function.find_first_of(";]", start) - start);
    if (value.starts_with('('))
        return {};
    return value.substr(value.rfind(':') + 1);
}

template <typename Enum, std::size_t... Index>
std::string nameAt(Enum value, std::index_sequence<Index...>)
{
    constexpr std::array<std::string_view, sizeof...(Index)> names{of<static_cast<Enum>(Index)>()...};
    const auto index = static_cast<std::size_t>(value);
    if (index < names.size() && !names[index].empty())
        return std::string(names[index]);
    return std::to_string(index);
}

}  // namespace enumerator_name

template <typename Enum>
std::string EnumeratorName(Enum value)
{
    return enumerator_name::nameAt(value, std::make_index_sequence<static_cast<std::size_t>(Enum::Count)>());
}
