#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

/// Cuts the enumerator's name out of the compiler's own description of this function.
template <auto Value>
consteval std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E, int... Values>
inline constexpr std::array kEnumNames{EnumeratorName<static_cast<E>(Values)>()...};

}  // namespace detail

/// The names of a scoped enumeration's values 0 to 31, by value; empty where there is none.
template <class E>
std::span<const std::string_view> EnumNames() {
    return []<int... Values>(std::integer_sequence<int, Values...>)->std::span<const std::string_view> {
        return detail::kEnumNames<E, Values...>;
    }
    (std::make_integer_sequence<int, 32>());
}

template <class E>
std::string_view EnumName(E value) {
    const auto names = EnumNames<E>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace engine
