/*
 * Picks colours by index or at random, and blends one colour into another. The plain random pick
 * goes through the table behind GetColorAt. Colorize lets Combine work out the full effect of the
 * mode, then goes only part of the way there.
 */
#include "sdk/utilities/colors_extended.h"

#include "engine/core/random.h"

namespace Quorvel::ColorsExtended {
namespace {

using engine::Color;
using engine::Random::Range;

// The CSS colours fill places 0 to 139 of the table; our own two follow at 140 and 141, outside
// the random draw.
constexpr int kCssColorCount = 140;

// clang-format off
constexpr Color kByIndex[] = {
    AliceBlue, AntiqueWhite, Aqua, Aquamarine, Azure, Beige, Bisque, Black, BlanchedAlmond, Blue, BlueViolet, Brown,
    Burlywood, CadetBlue, Chartreuse, Chocolate, Coral, CornflowerBlue, Cornsilk, Crimson, Cyan, DarkBlue, DarkCyan,
    DarkGoldenrod, DarkGray, DarkGreen, DarkKhaki, DarkMagenta, DarkOliveGreen, DarkOrange, DarkOrchid, DarkRed,
    DarkSalmon, DarkSeaGreen, DarkSlateBlue, DarkSlateGray, DarkTurquoise, DarkViolet, DeepPink, DeepSkyBlue, DimGray,
    DodgerBlue, Firebrick, FloralWhite, ForestGreen, Fuchsia, Gainsboro, GhostWhite, Gold, Goldenrod, Gray, Green,
    GreenYellow, Honeydew, HotPink, IndianRed, Indigo, Ivory, Khaki, Lavender, LavenderBlush, LawnGreen, LemonChiffon,
    LightBlue, LightCoral, LightCyan, LightGoldenodYellow, LightGray, LightGreen, LightPink, LightSalmon,
    LightSeaGreen, LightSkyBlue, LightSlateGray, LightSteelBlue, LightYellow, Lime, LimeGreen, Linen, Magenta, Maroon,
    MediumAquamarine, MediumBlue, MediumOrchid, MediumPurple, MediumSeaGreen, MediumSlateBlue, MediumSpringGreen,
    MediumTurquoise, MediumVioletRed, MidnightBlue, MintCream, MistyRose, Moccasin, NavajoWhite, Navy, OldLace, Olive,
    OliveDrab, Orange, OrangeRed, Orchid, PaleGoldenrod, PaleGreen, PaleTurquoise, PaleVioletRed, PapayaWhip,
    PeachPuff, Peru, Pink, Plum, PowderBlue, Purple, Red, RosyBrown, RoyalBlue, SaddleBrown, Salmon, SandyBrown,
    SeaGreen, Seashell, Sienna, Silver, SkyBlue, SlateBlue, SlateGray, Snow, SpringGreen, SteelBlue, Tan, Teal,
    Thistle, Tomato, Turquoise, Violet, Wheat, White, WhiteSmoke, Yellow, YellowGreen, VarnelYellow, BestRed,
};
// clang-format on

Color Combine(Color source, Color target, ColoringMode mode) {
    switch (mode) {
        case ColoringMode::Tint:
            // Hue and saturation come from the target, and the two brightnesses are multiplied.
            // Gray (128, 128, 128) tinted with Red gives about (128, 0, 0).
            return Color::FromHsv(target.Hsv() * engine::Vec3(1, 1, source.Hsv().z), source.a * target.a);
        case ColoringMode::Multiply: return source * target;
        // Takes the target's alpha as well, unlike the next mode.
        case ColoringMode::Replace: return target;
        case ColoringMode::ReplaceKeepAlpha: return target.WithAlpha(source.a);
        case ColoringMode::Add: return source + target;
    }
    // Reached only by a value that is none of the enumerators.
    return White;
}

}  // namespace

Color GetColorAt(int index) {
    return index >= 0 && index < std::ssize(kByIndex) ? kByIndex[index] : White;
}

Color RandomColor() {
    // Aqua and Cyan are equal, as are Fuchsia and Magenta, so those two colours come up twice as
    // often as a colour listed once.
    return GetColorAt(Range(0, kCssColorCount));
}

Color RandomColor(Color, Color min, Color max) {
    // Four separate draws: between Black and White this gives colours of any hue, not just greys.
    return {Range(min.r, max.r), Range(min.g, max.g), Range(min.b, max.b), Range(min.a, max.a)};
}

Color Colorize(Color source, Color target, ColoringMode mode, float lerpAmount) {
    // With Replace and an amount of 0.25, a channel going from 0 to 1 ends at 0.25; an amount of 0
    // leaves the source as it is.
    return engine::Lerp(source, Combine(source, target, mode), lerpAmount);
}

}  // namespace Quorvel::ColorsExtended
