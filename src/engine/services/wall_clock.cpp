/*
 * Reads the date and time from the provided wall clock, and turns such times into text and back.
 * ParseDateTime tries four patterns in turn, and Match has to use up the whole text for a pattern
 * to count.
 */
#include "engine/services/wall_clock.h"

#include <charconv>
#include <map>

#include "engine/services/service.h"

namespace engine {

namespace {

/// Each letter of `pattern` stands for a number; anything else has to be there as it is.
std::optional<LocalTime> Match(std::string_view text, std::string_view pattern) {
    using namespace std::chrono;
    // A part that the pattern lacks is read as 0 further down, so "01/31/2026" gives midnight.
    std::map<char, unsigned> parts;
    for (const char symbol : pattern) {
        if (std::string_view("ymdHMS").find(symbol) != std::string_view::npos) {
            // Takes as many digits as there are, so "1/5/2026" is read too. A sign, a missing
            // number or an overflow is an error.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parts[symbol]);
            if (error != std::errc()) return std::nullopt;
            text.remove_prefix(end - text.data());
        } else if (text.starts_with(symbol)) {
            text.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    // The ranges are checked before the conversion, because `month` and `day` need not hold more
    // than a byte. `date.ok()` then refuses days such as February 30.
    if (!text.empty() || parts['y'] > 9999 || parts['m'] > 12 || parts['d'] > 31) return std::nullopt;
    const year_month_day date{year(parts['y']), month(parts['m']), day(parts['d'])};
    if (!date.ok() || parts['H'] > 23 || parts['M'] > 59 || parts['S'] > 59) return std::nullopt;
    return local_days(date) + hours(parts['H']) + minutes(parts['M']) + seconds(parts['S']);
}

}  // namespace

LocalTime LocalNow() {
    return Service<IWallClock>().Now();
}

std::string FormatDateTime(LocalTime time) {
    using namespace std::chrono;
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - Midnight(time));
    return Format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()), int(date.year()),
                  clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> ParseDateTime(std::string_view text) {
    for (const std::string_view pattern : {"m/d/y H:M:S", "m/d/y", "y-m-dTH:M:S", "y-m-d"}) {
        if (const auto time = Match(text, pattern)) return time;
    }
    return std::nullopt;
}

}  // namespace engine
