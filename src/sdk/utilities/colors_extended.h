/*
 * Declares the named colours and the functions that pick and blend them. Rgb builds each constant
 * at compile time, which lets the index table in the source file be constexpr too. That table
 * repeats the constants in the order they have here, so one that is added, removed or moved must
 * be changed in both places. The random pick counts on the CSS colours coming first and our own
 * last.
 */
#pragma once

#include "engine/math/color.h"

/// The CSS colour keywords and two of our own, and ways to pick and blend colours.
namespace Quorvel::ColorsExtended {

// Says how source and target are joined before the lerp. Replace and ReplaceKeepAlpha differ only
// in whose alpha survives. A new mode needs its own case in Combine, or it ends in the fallback,
// White.
enum class ColoringMode { Tint, Multiply, Replace, ReplaceKeepAlpha, Add };

/// By its place in the list below, from 0 to 141; opaque white for any other index.
engine::Color GetColorAt(int index);
/// One of the CSS colours.
engine::Color RandomColor();
/// Each channel is drawn between `min` and `max`. The first colour has no say.
engine::Color RandomColor(engine::Color, engine::Color min, engine::Color max);
/// Goes `lerpAmount` of the way, from 0 to 1, from `source` to what `mode` makes of the two.
engine::Color Colorize(engine::Color source, engine::Color target, ColoringMode mode, float lerpAmount = 1);

// Takes a colour written as 0xRRGGBB and splits it into bytes: 0xffa500 gives 255, 165 and 0. Red
// is shifted but not masked, so the number must lie between 0 and 0xffffff.
constexpr engine::Color Rgb(int hex) {
    return engine::Color::Bytes(hex >> 16, (hex >> 8) & 0xff, hex & 0xff);
}

// Index 0, where the list starts. The bytes are 240, 248 and 255.
inline constexpr engine::Color AliceBlue = Rgb(0xf0f8ff);
inline constexpr engine::Color AntiqueWhite = Rgb(0xfaebd7);
// Equal to Cyan, at index 20. The two have different indices but cannot be told apart by value.
inline constexpr engine::Color Aqua = Rgb(0x00ffff);
inline constexpr engine::Color Aquamarine = Rgb(0x7fffd4);
inline constexpr engine::Color Azure = Rgb(0xf0ffff);
inline constexpr engine::Color Beige = Rgb(0xf5f5dc);
inline constexpr engine::Color Bisque = Rgb(0xffe4c4);
// As the target of Tint it gives black for any source, because its brightness of 0 is a factor in
// the result.
inline constexpr engine::Color Black = Rgb(0x000000);
inline constexpr engine::Color BlanchedAlmond = Rgb(0xffebcd);
// Full blue, 255. The darker plain blues below are MediumBlue with 205, DarkBlue with 139 and Navy
// with 128.
inline constexpr engine::Color Blue = Rgb(0x0000ff);
inline constexpr engine::Color BlueViolet = Rgb(0x8a2be2);
inline constexpr engine::Color Brown = Rgb(0xa52a2a);
inline constexpr engine::Color Burlywood = Rgb(0xdeb887);
inline constexpr engine::Color CadetBlue = Rgb(0x5f9ea0);
inline constexpr engine::Color Chartreuse = Rgb(0x7fff00);
inline constexpr engine::Color Chocolate = Rgb(0xd2691e);
inline constexpr engine::Color Coral = Rgb(0xff7f50);
inline constexpr engine::Color CornflowerBlue = Rgb(0x6495ed);
inline constexpr engine::Color Cornsilk = Rgb(0xfff8dc);
inline constexpr engine::Color Crimson = Rgb(0xdc143c);
inline constexpr engine::Color Cyan = Rgb(0x00ffff);
inline constexpr engine::Color DarkBlue = Rgb(0x00008b);
inline constexpr engine::Color DarkCyan = Rgb(0x008b8b);
inline constexpr engine::Color DarkGoldenrod = Rgb(0xb8860b);
// Lighter than Gray despite its name: 169 in each channel against 128. CSS defines it so.
inline constexpr engine::Color DarkGray = Rgb(0xa9a9a9);
inline constexpr engine::Color DarkGreen = Rgb(0x006400);
inline constexpr engine::Color DarkKhaki = Rgb(0xbdb76b);
inline constexpr engine::Color DarkMagenta = Rgb(0x8b008b);
inline constexpr engine::Color DarkOliveGreen = Rgb(0x556b2f);
inline constexpr engine::Color DarkOrange = Rgb(0xff8c00);
inline constexpr engine::Color DarkOrchid = Rgb(0x9932cc);
inline constexpr engine::Color DarkRed = Rgb(0x8b0000);
inline constexpr engine::Color DarkSalmon = Rgb(0xe9967a);
inline constexpr engine::Color DarkSeaGreen = Rgb(0x8fbc8f);
inline constexpr engine::Color DarkSlateBlue = Rgb(0x483d8b);
inline constexpr engine::Color DarkSlateGray = Rgb(0x2f4f4f);
inline constexpr engine::Color DarkTurquoise = Rgb(0x00ced1);
inline constexpr engine::Color DarkViolet = Rgb(0x9400d3);
inline constexpr engine::Color DeepPink = Rgb(0xff1493);
inline constexpr engine::Color DeepSkyBlue = Rgb(0x00bfff);
// The digits are hexadecimal: 0x69 is 105, which makes this darker than Gray.
inline constexpr engine::Color DimGray = Rgb(0x696969);
inline constexpr engine::Color DodgerBlue = Rgb(0x1e90ff);
inline constexpr engine::Color Firebrick = Rgb(0xb22222);
inline constexpr engine::Color FloralWhite = Rgb(0xfffaf0);
inline constexpr engine::Color ForestGreen = Rgb(0x228b22);
// Equal to Magenta, at index 79, in the same way as Aqua and Cyan.
inline constexpr engine::Color Fuchsia = Rgb(0xff00ff);
inline constexpr engine::Color Gainsboro = Rgb(0xdcdcdc);
inline constexpr engine::Color GhostWhite = Rgb(0xf8f8ff);
inline constexpr engine::Color Gold = Rgb(0xffd700);
inline constexpr engine::Color Goldenrod = Rgb(0xdaa520);
// The middle grey, 128 of 255. With Tint, a source of this colour about halves the target's
// brightness.
inline constexpr engine::Color Gray = Rgb(0x808080);
// The CSS green has only 128 in its channel. For full green use Lime.
inline constexpr engine::Color Green = Rgb(0x008000);
inline constexpr engine::Color GreenYellow = Rgb(0xadff2f);
inline constexpr engine::Color Honeydew = Rgb(0xf0fff0);
inline constexpr engine::Color HotPink = Rgb(0xff69b4);
inline constexpr engine::Color IndianRed = Rgb(0xcd5c5c);
inline constexpr engine::Color Indigo = Rgb(0x4b0082);
inline constexpr engine::Color Ivory = Rgb(0xfffff0);
inline constexpr engine::Color Khaki = Rgb(0xf0e68c);
inline constexpr engine::Color Lavender = Rgb(0xe6e6fa);
inline constexpr engine::Color LavenderBlush = Rgb(0xfff0f5);
inline constexpr engine::Color LawnGreen = Rgb(0x7cfc00);
inline constexpr engine::Color LemonChiffon = Rgb(0xfffacd);
inline constexpr engine::Color LightBlue = Rgb(0xadd8e6);
inline constexpr engine::Color LightCoral = Rgb(0xf08080);
inline constexpr engine::Color LightCyan = Rgb(0xe0ffff);
inline constexpr engine::Color LightGoldenodYellow = Rgb(0xfafad2);
// With 211 it lies between Silver, 192, and Gainsboro, 220.
inline constexpr engine::Color LightGray = Rgb(0xd3d3d3);
inline constexpr engine::Color LightGreen = Rgb(0x90ee90);
// Slightly darker than Pink: 182 and 193 in green and blue, where Pink has 192 and 203.
inline constexpr engine::Color LightPink = Rgb(0xffb6c1);
inline constexpr engine::Color LightSalmon = Rgb(0xffa07a);
inline constexpr engine::Color LightSeaGreen = Rgb(0x20b2aa);
// Differs from SkyBlue in the blue channel alone, 250 against 235.
inline constexpr engine::Color LightSkyBlue = Rgb(0x87cefa);
inline constexpr engine::Color LightSlateGray = Rgb(0x778899);
inline constexpr engine::Color LightSteelBlue = Rgb(0xb0c4de);
inline constexpr engine::Color LightYellow = Rgb(0xffffe0);
// Full green, 255, and so twice as strong as Green.
inline constexpr engine::Color Lime = Rgb(0x00ff00);
inline constexpr engine::Color LimeGreen = Rgb(0x32cd32);
inline constexpr engine::Color Linen = Rgb(0xfaf0e6);
inline constexpr engine::Color Magenta = Rgb(0xff00ff);
// Red at 128 of 255, which is also about what Gray becomes when tinted with Red.
inline constexpr engine::Color Maroon = Rgb(0x800000);
inline constexpr engine::Color MediumAquamarine = Rgb(0x66cdaa);
inline constexpr engine::Color MediumBlue = Rgb(0x0000cd);
inline constexpr engine::Color MediumOrchid = Rgb(0xba55d3);
inline constexpr engine::Color MediumPurple = Rgb(0x9370db);
inline constexpr engine::Color MediumSeaGreen = Rgb(0x3cb371);
inline constexpr engine::Color MediumSlateBlue = Rgb(0x7b68ee);
inline constexpr engine::Color MediumSpringGreen = Rgb(0x00fa9a);
inline constexpr engine::Color MediumTurquoise = Rgb(0x48d1cc);
inline constexpr engine::Color MediumVioletRed = Rgb(0xc71585);
inline constexpr engine::Color MidnightBlue = Rgb(0x191970);
inline constexpr engine::Color MintCream = Rgb(0xf5fffa);
inline constexpr engine::Color MistyRose = Rgb(0xffe4e1);
inline constexpr engine::Color Moccasin = Rgb(0xffe4b5);
inline constexpr engine::Color NavajoWhite = Rgb(0xffdead);
// The darkest of the plain blues here, 128 against 139 for DarkBlue.
inline constexpr engine::Color Navy = Rgb(0x000080);
inline constexpr engine::Color OldLace = Rgb(0xfdf5e6);
inline constexpr engine::Color Olive = Rgb(0x808000);
inline constexpr engine::Color OliveDrab = Rgb(0x6b8e23);
inline constexpr engine::Color Orange = Rgb(0xffa500);
inline constexpr engine::Color OrangeRed = Rgb(0xff4500);
inline constexpr engine::Color Orchid = Rgb(0xda70d6);
inline constexpr engine::Color PaleGoldenrod = Rgb(0xeee8aa);
inline constexpr engine::Color PaleGreen = Rgb(0x98fb98);
inline constexpr engine::Color PaleTurquoise = Rgb(0xafeeee);
inline constexpr engine::Color PaleVioletRed = Rgb(0xdb7093);
inline constexpr engine::Color PapayaWhip = Rgb(0xffefd5);
inline constexpr engine::Color PeachPuff = Rgb(0xffdab9);
inline constexpr engine::Color Peru = Rgb(0xcd853f);
inline constexpr engine::Color Pink = Rgb(0xffc0cb);
inline constexpr engine::Color Plum = Rgb(0xdda0dd);
inline constexpr engine::Color PowderBlue = Rgb(0xb0e0e6);
inline constexpr engine::Color Purple = Rgb(0x800080);
// Fully saturated and at full brightness, so as the target of Tint it takes on exactly the
// source's brightness.
inline constexpr engine::Color Red = Rgb(0xff0000);
inline constexpr engine::Color RosyBrown = Rgb(0xbc8f8f);
inline constexpr engine::Color RoyalBlue = Rgb(0x4169e1);
inline constexpr engine::Color SaddleBrown = Rgb(0x8b4513);
inline constexpr engine::Color Salmon = Rgb(0xfa8072);
inline constexpr engine::Color SandyBrown = Rgb(0xf4a460);
inline constexpr engine::Color SeaGreen = Rgb(0x2e8b57);
inline constexpr engine::Color Seashell = Rgb(0xfff5ee);
inline constexpr engine::Color Sienna = Rgb(0xa0522d);
inline constexpr engine::Color Silver = Rgb(0xc0c0c0);
inline constexpr engine::Color SkyBlue = Rgb(0x87ceeb);
inline constexpr engine::Color SlateBlue = Rgb(0x6a5acd);
inline constexpr engine::Color SlateGray = Rgb(0x708090);
inline constexpr engine::Color Snow = Rgb(0xfffafa);
inline constexpr engine::Color SpringGreen = Rgb(0x00ff7f);
inline constexpr engine::Color SteelBlue = Rgb(0x4682b4);
inline constexpr engine::Color Tan = Rgb(0xd2b48c);
inline constexpr engine::Color Teal = Rgb(0x008080);
inline constexpr engine::Color Thistle = Rgb(0xd8bfd8);
inline constexpr engine::Color Tomato = Rgb(0xff6347);
inline constexpr engine::Color Turquoise = Rgb(0x40e0d0);
inline constexpr engine::Color Violet = Rgb(0xee82ee);
inline constexpr engine::Color Wheat = Rgb(0xf5deb3);
// Index 136, and also the answer to an index outside the table, so a caller cannot tell the two
// cases apart. As the target of Tint it has no saturation and turns the source into a grey of the
// same brightness.
inline constexpr engine::Color White = Rgb(0xffffff);
inline constexpr engine::Color WhiteSmoke = Rgb(0xf5f5f5);
inline constexpr engine::Color Yellow = Rgb(0xffff00);
// Index 139, the last one that the plain random pick can return. A further CSS colour must go
// before the next line and raise the count in the source file.
inline constexpr engine::Color YellowGreen = Rgb(0x9acd32);
// Index 140, the first of our own: 255, 196 and 0. It can be had by name or index, but not from
// the plain random pick.
inline constexpr engine::Color VarnelYellow = Rgb(0xffc400);
// Index 141, the end of the list: 255, 24 and 0, a little towards orange from Red.
inline constexpr engine::Color BestRed = Rgb(0xff1800);

}  // namespace Quorvel::ColorsExtended
