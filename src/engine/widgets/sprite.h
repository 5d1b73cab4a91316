#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/entity.h"

namespace engine {

/// An SVG drawing. In content, its file's name stands for it: "icons/coin.svg".
class Sprite final : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    void AfterLoad() override;

    /// Of its view box.
    Vec2 Size() const { return size; }
    /// RGBA with premultiplied alpha, top row first.
    std::vector<std::uint8_t> Rasterize(Vec2i pixels) const;

private:
    std::string file;
    std::string svg;
    Vec2 size;
};

}  // namespace engine
