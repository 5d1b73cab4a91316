/*
 * Loads an SVG's text once, takes its size from the view box, and draws it to pixels at whatever
 * size is asked. The source is kept, so each Rasterize call starts again from the vector. A
 * drawing without a usable view box throws at load; one that cannot be rendered is logged and
 * comes out wholly transparent.
 */
#include "engine/widgets/sprite.h"

#include <SDL_image.h>

#include <cstdio>

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Sprite);

void Sprite::Describe(Type<Sprite>& type) {
    type.Required("file", &Sprite::file);
}

void Sprite::AfterLoad() {
    svg = Content::Current().ReadText(file);
    const std::size_t box = svg.find("viewBox=");
    const bool read =
        box != std::string::npos && std::sscanf(&svg[box], "viewBox=\"%*f %*f %f %f", &size.x, &size.y) == 2;
    if (!read || size.x <= 0 || size.y <= 0) throw std::runtime_error(Format("{} has no view box", file));
}

std::vector<std::uint8_t> Sprite::Rasterize(Vec2i pixels) const {
    std::vector<std::uint8_t> rgba(pixels.x * pixels.y * 4);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(svg.data(), svg.size()),
                                                                    SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
        IMG_LoadSizedSVG_RW(source.get(), pixels.x, pixels.y), SDL_FreeSurface);
    if (!drawn) {
        Log::Error("{} cannot be drawn: {}", file, IMG_GetError());
        return rgba;
    }
    // The surface may differ in size from what was asked, so only the shared part is copied and
    // the rest stays transparent.
    for (int y = 0; y < std::min(pixels.y, drawn->h); ++y) {
        const std::uint8_t* from = static_cast<const std::uint8_t*>(drawn->pixels) + y * drawn->pitch;
        std::uint8_t* to = &rgba[y * pixels.x * 4];
        for (int x = 0; x < std::min(pixels.x, drawn->w); ++x, from += 4, to += 4) {
            // 200 at alpha 128 becomes 100, rounded down.
            for (int channel = 0; channel < 3; ++channel) to[channel] = from[channel] * from[3] / 255;
            to[3] = from[3];
        }
    }
    return rgba;
}

}  // namespace engine
