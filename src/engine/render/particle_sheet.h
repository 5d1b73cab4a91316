#pragma once

#include "engine/render/flat.h"

namespace engine {

enum class ParticleSprite { Soft, Disc, Puff, Square, Ring, Star, Sparkle, Heart, Splat, Count };

/// The one white texture that all particles, lines and trails are drawn from, so that they can share a draw.
const Texture& ParticleSheet();
/// Where a sprite is on the sheet, in uv.
Rect SpriteArea(ParticleSprite sprite);

/// Adds the two triangles of a sprite that reaches `right` and `up` from its centre.
void AppendSprite(std::vector<FlatVertex>& vertices, ParticleSprite sprite, Vec3 center, Vec3 right, Vec3 up,
                  Color color);

}  // namespace engine
