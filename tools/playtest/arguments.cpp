/*
 * Splits a command line into typed arguments, taken one after another from the front. The unread
 * remainder is a view kept trimmed at both ends, so the text passed in has to outlive the object.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace playtest {

namespace {

constexpr std::string_view kSpace = " \t\r";
constexpr double kLargestNumber = 1e9;

std::string_view Trimmed(std::string_view text) {
    // For blank text the first search finds nothing and min removes everything; the second then
    // yields npos + 1, which is 0.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

std::string Arguments::Take(std::size_t length) {
    const std::string taken(rest.substr(0, length));
    if (taken.empty()) throw std::invalid_argument("something is missing from the command");
    rest = Trimmed(rest.substr(taken.size()));
    return taken;
}

std::string Arguments::Word() {
    return Take(rest.find_first_of(kSpace));
}

std::string Arguments::Phrase(int wordsLeft) {
    std::string_view phrase = rest;
    // With "my old file 3" and one word left, this cuts after the last space and trims to "my old
    // file".
    for (int i = 0; i < wordsLeft; ++i) phrase = Trimmed(phrase.substr(0, phrase.find_last_of(kSpace) + 1));
    return Take(phrase.size());
}

double Arguments::Number() {
    const std::string word = Word();
    const char* end = word.data() + word.size();
    double value = 0;
    // from_chars accepts no leading plus, so it is stepped over.
    const auto result = std::from_chars(word.data() + word.starts_with('+'), end, value);
    // The comparison is negated so that NaN fails it as well.
    if (result.ec != std::errc() || result.ptr != end || !(std::abs(value) <= kLargestNumber)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number in range", word));
    }
    return value;
}

int Arguments::Integer() {
    const double value = Number();
    if (value != std::trunc(value)) throw std::invalid_argument(fmt::format("{} is not a whole number", value));
    // The limit in Number lies within the range of int, so the cast cannot overflow.
    return static_cast<int>(value);
}

engine::Vec3 Arguments::Vector() {
    // Braces guarantee evaluation from left to right, which keeps x, y and z in order.
    return {Number(), Number(), Number()};
}

int Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const auto found = std::ranges::find(choices, Word());
    if (found == choices.end()) throw std::invalid_argument(fmt::format("expected {}", fmt::join(choices, " or ")));
    return static_cast<int>(found - choices.begin());
}

}  // namespace playtest
