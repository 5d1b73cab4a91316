/*
 * Stateless number formatting for labels.
 */
#include "ui/meta/number_text.h"

#include <cmath>

#include "engine/core/log.h"

namespace NumberText {

std::string Plain(float value) {
    return engine::Format("{:.7g}", value);
}

std::string Grouped(double value) {
    const long long whole = std::llround(value);
    std::string digits = std::to_string(std::abs(whole));
    // Works leftwards, so a new comma shifts no later place: 1234567 is cut at 4, then at 1,
    // giving 1,234,567.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(place, ",");
    return whole < 0 ? "-" + digits : digits;
}

}  // namespace NumberText
