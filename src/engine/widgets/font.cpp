/*
 * Opens the typeface with FreeType and turns characters into advances and coverage bitmaps.
 * Advances are remembered, while bitmaps are rendered anew on each call. Both methods load into
 * the face's single glyph slot, so one must be done with it before the other loads.
 */
#include "engine/widgets/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr float kExtraWeight = 0.04f;  ///< Ems added to every stem.
constexpr float kSubpixels = 64;       ///< FreeType counts in these.

Font::Bitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const Vec2i size(glyph.bitmap.width, glyph.bitmap.rows);
    // FreeType gives the top row's height above the pen, so the row count is taken off: a top of
    // 20 with 25 rows puts the corner at -5.
    Font::Bitmap copy{size, {glyph.left, glyph.top - size.y}};
    for (int y = 0; y < size.y; ++y) {
        // Rows lie a pitch apart, which can exceed the width, so they are copied one at a time
        // without the padding.
        const std::uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), row, row + size.x);
    }
    return copy;
}

}  // namespace

struct Font::Face {
    // Closing the library also closes its faces, so the handle is not released separately. The
    // stroker goes first, while the library still exists.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    FT_Stroker stroker = nullptr;
};

Font::Font() : face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, kFile, 0, &face->handle) ||
        FT_Stroker_New(face->library, &face->stroker)) {
        throw std::runtime_error(Format("cannot open the font {}", kFile));
    }
}

// Defined here because the unique pointer needs the complete Face to delete it.
Font::~Font() = default;

float Font::Advance(char32_t code) {
    const auto [place, isNew] = advances.try_emplace(code);
    // A character that fails to load keeps its zero entry, and is not tried again.
    if (isNew && FT_Load_Char(face->handle, code, FT_LOAD_NO_SCALE) == 0) {
        place->second = float(face->handle->glyph->advance.x) / face->handle->units_per_EM + kExtraWeight * 0.75f;
    }
    return place->second;
}

Font::Bitmap Font::Rasterize(char32_t code, int emPixels, float outline) {
    // At 50 pixels to the em, 0.04 ems are 2 pixels, or 128 subpixels.
    const auto subpixels = [&](float ems) { return RoundToInt(ems * emPixels * kSubpixels); };
    FT_Set_Pixel_Sizes(face->handle, 0, emPixels);
    if (FT_Load_Char(face->handle, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    FT_Outline* shape = &face->handle->glyph->outline;
    FT_Outline_Embolden(shape, subpixels(kExtraWeight));
    // Emboldening grows the shape to the right and upwards. Moving it back by a quarter and a half
    // centres it vertically, and leaves three quarters of the weight on the right, which Advance
    // adds too.
    FT_Outline_Translate(shape, subpixels(-kExtraWeight / 4), subpixels(-kExtraWeight / 2));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->handle->glyph, &glyph)) return {};
    if (outline > 0) {
        FT_Stroker_Set(face->stroker, subpixels(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, and frees the glyph that it replaces.
        FT_Glyph_StrokeBorder(&glyph, face->stroker, false, true);
    }
    Bitmap bitmap;
    // Success replaces the glyph and frees the old one; failure leaves it in place. Either way one
    // glyph remains to be released below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace engine
