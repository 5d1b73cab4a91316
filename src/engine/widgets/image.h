#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace engine {

/// A sprite multiplied by the colour or, without a sprite, a rounded panel of that colour.
class Image final : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = value; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    /// How much of it shows from the left, from 0 to 1.
    float Fill() const { return fill; }
    void SetFill(float value) { fill = value > 0 ? Clamp01(value) : 0; }

    void Paint(Painter& painter, const Rect& area) const override;

private:
    void PaintSprite(Painter& painter, Rect area) const;
    void PaintPanel(Painter& painter, Rect area) const;

    Ref<Sprite> sprite;
    bool preserveAspect = true;
    float slice = 0;  ///< This share of the sprite at its left and right ends keeps its shape, and the rest stretches.
    float fill = 1;

    // A panel's look. Lengths are canvas units.
    float radius = 0;
    float outline = 0;
    Color outlineColor = kBlack;
    float shade = 0;   ///< How much deeper its colour is at the bottom, from 0 to 1.
    float lip = 0;     ///< The height of a darker edge below its face.
    float gloss = 0;   ///< The alpha of a highlight on its upper half.
    float shadow = 0;  ///< How far a soft shadow falls below it.
};

}  // namespace engine
