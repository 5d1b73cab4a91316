/*
 * Turns tagged UTF-8 text into coloured letters, places them in lines, and paints them as quads
 * from the glyph atlas. Set must come before Size or Paint, since it works out every position;
 * these are in ems, so one setting serves any size of type. Colour tags and characters are taken
 * off the front of a shrinking view, and whatever fails to parse as a tag falls through as plain
 * letters.
 */
#include "engine/widgets/text_block.h"

#include <bit>

#include "engine/widgets/atlas.h"
#include "engine/widgets/font.h"
#include "engine/widgets/painter.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.95f;  ///< Below a line's top; it centres the capitals.
constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";

std::optional<Color> ParseColor(std::string_view value) {
    static constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"red", Color::Bytes(255, 72, 84)},
        {"green", Color::Bytes(110, 224, 70)},
        {"blue", Color::Bytes(70, 176, 255)},
        {"yellow", Color::Bytes(255, 216, 60)},
        {"orange", Color::Bytes(255, 160, 40)},
        {"white", kWhite},
        {"black", kBlack},
    };
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& [name, color] : kNamed) {
        if (name == value) return color;
    }
    return Color::Parse(value);
}

/// Takes the tag that `text` starts with, if there is one, and applies it to `color`.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
    if (text.starts_with(kCloseColor)) {
        color.reset();
        text.remove_prefix(kCloseColor.size());
        return true;
    }
    if (!text.starts_with(kOpenColor)) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const std::optional<Color> named = ParseColor(text.substr(kOpenColor.size(), end - kOpenColor.size()));
    // Nothing has been removed yet, so a tag with an unknown colour stays in the text and is shown
    // as written.
    if (!named) return false;
    color = named;
    text.remove_prefix(end + 1);
    return true;
}

/// Takes one character of UTF-8. A broken sequence gives some wrong character, and never reads past the end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    const int ones = std::countl_one(lead);
    // The leading one bits give the sequence's length. ASCII has none and a stray continuation
    // byte has one, and both count as a single byte. The text must not be empty.
    const std::size_t length = std::clamp<std::size_t>(ones, 1, text.size());
    // Keeps the payload bits of the first byte: for C3 A9 that is 3, and 3 << 6 | 0x29 gives 233,
    // which is é.
    char32_t code = lead & (0x7f >> ones);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3f);
    text.remove_prefix(length);
    return code;
}

}  // namespace

void TextBlock::Set(std::string_view richText, float width) {
    letters.clear();
    std::optional<Color> color;
    while (!richText.empty()) {
        if (!TakeTag(richText, color)) letters.push_back({TakeCharacter(richText), color});
    }
    BreakLines(width);
}

void TextBlock::BreakLines(float width) {
    // There is one line from the start, so that even empty text is one line high.
    lineWidths.assign(1, 0);
    float pen = 0;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    float widthBeforeWord = 0;
    const auto startLine = [&](std::size_t first) {
        lineWidths.push_back(0);
        pen = 0;
        lineStart = wordStart = first;
    };

    // With letters one em wide and a width of 5, "ab cde" overflows at "e": the first line is cut
    // back to 2, and "cde" is set again from 0 on the second.
    for (std::size_t i = 0; i < letters.size();) {
        Letter& letter = letters[i++];
        if (letter.code == '\n') {
            startLine(i);
            continue;
        }
        letter.x = pen;
        letter.line = static_cast<int>(lineWidths.size()) - 1;
        pen += Font::Current().Advance(letter.code);
        if (letter.code == ' ') {
            // A space never breaks a line and does not widen it until another letter follows, so
            // trailing spaces do not disturb the alignment.
            wordStart = i;
            widthBeforeWord = lineWidths.back();
        } else if (pen > width && wordStart > lineStart) {
            lineWidths.back() = widthBeforeWord;
            i = wordStart;  // The word is set again, on the next line.
            startLine(i);
        } else {
            // A word that is alone on its line and still too wide also ends up here and runs over,
            // as there is no earlier place to break.
            lineWidths.back() = pen;
        }
    }
    size = {std::ranges::max(lineWidths), lineWidths.size() * kLineHeight};
}

void TextBlock::Paint(Painter& painter, Vec2 topLeft, const TextStyle& style) const {
    const auto paintLayer = [&](float outline, float drop) {
        for (const Letter& letter : letters) {
            // Spaces and line breaks have no picture; a line break was not even given a position.
            if (letter.code <= ' ') continue;
            const Atlas::Cell& cell = Atlas::Current().Letter(letter.code, style.size * painter.brush.density, outline);
            // Lines are aligned within the widest one: a line of 2 in a block of 4 moves by 1 when
            // centred.
            const Vec2 pen{letter.x + (size.x - lineWidths[letter.line]) * style.align,
                           -letter.line * kLineHeight - kBaseline - drop};
            // Alpha is set to 1 here because the style's alpha is multiplied in below; otherwise
            // 0.5 would count twice and give 0.25.
            const Color color = outline > 0 ? style.outlineColor : letter.color.value_or(style.color.WithAlpha(1));
            painter.Quad({topLeft + (pen + cell.area.min) * style.size, topLeft + (pen + cell.area.max) * style.size},
                         cell.uv, color.WithAlpha(color.a * style.color.a));
        }
    };
    // Each layer covers all letters before the next begins, so that no outline lies over a
    // neighbour's face. The shadow is the outline moved down, so without an outline there is none.
    if (style.outline > 0 && style.drop > 0) paintLayer(style.outline, style.drop);
    if (style.outline > 0) paintLayer(style.outline, 0);
    paintLayer(0, 0);
}

void TextBlock::PaintInWorld(Painter& painter, const Mat4& pose, Color color, Color outlineColor) const {
    constexpr float kTexelsPerEm = 64;
    painter.brush = {pose, kTexelsPerEm};
    Paint(painter, size * Vec2(-0.5f, 0.5f),
          {.size = 1, .color = color, .outline = 0.11f, .outlineColor = outlineColor, .drop = 0.06f, .align = 0.5f});
}

std::string TextBlock::WithoutTags(std::string_view richText) {
    std::string plain;
    std::optional<Color> color;
    while (!richText.empty()) {
        // Uses the same tag reader as Set, so that exactly the tags that Set hides are dropped;
        // the colour itself is not needed.
        if (TakeTag(richText, color)) continue;
        plain += richText.front();
        richText.remove_prefix(1);
    }
    return plain;
}

}  // namespace engine
