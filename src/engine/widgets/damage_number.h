#pragma once

#include "engine/render/camera.h"
#include "engine/widgets/text_block.h"

namespace engine {

/// A kind of floating number or word: it pops up at a point of the scene, in front of everything there, then rises
/// and fades on scaled time. Those in flight are not objects.
class DamageNumber final : public Asset {
public:
    static void Describe(Type<DamageNumber>& type);

    /// Shows the amount, rounded.
    void Spawn(Vec3 position, float amount) const;
    /// Shows `word`, or without one its own `text`.
    void Spawn(Vec3 position, std::string_view word = {}) const;

    static void PaintAll(Painter& painter, const Camera& camera);

private:
    struct Flight;
    struct Flights;

    void Paint(Painter& painter, const Camera& camera, const Flight& flight) const;

    std::string text;
    Color color;
    Color outlineColor = kBlack;
    float size = 0.06f;  ///< Of an em, as a share of its distance from the camera.
    float rise = 2;      ///< In ems.
    float lifetime = 0.8f;
};

}  // namespace engine
