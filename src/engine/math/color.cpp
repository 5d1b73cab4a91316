/*
 * Converts colours from hex text and to and from hue, saturation and value.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Parsing must reach the end, so a stray character such as the g in "#12g456" rejects the
    // text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ff8000" becomes ff8000ff, which is opaque.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Bytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

Color Color::FromHsv(Vec3 hsv, float alpha) {
    const auto channel = [&](float offset) {
        // For hue 0 the sectors are 5, 3 and 1: red keeps the full value while green and blue drop
        // by the saturation.
        const float sector = Repeat(offset + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Vec3 Color::Hsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // A grey has no hue, and dividing by its chroma would be a division by zero.
    if (chroma <= 0 || value <= 0) return {0, 0, value};
    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    return {Repeat(sector / 6, 1), chroma / value, value};
}

}  // namespace engine
