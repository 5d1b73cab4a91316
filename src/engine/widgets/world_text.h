#pragma once

#include "engine/render/camera.h"
#include "engine/widgets/text_block.h"

namespace engine {

/// Outlined rich text that stands in the scene, centred on its object and read looking along its +z.
class WorldText final : public Component, public Roster<WorldText> {
public:
    static void Describe(Type<WorldText>& type);

    void SetText(std::string value);

    void Paint(Painter& painter, const Camera& camera) const;

private:
    void OnEnable() override;
    void OnDisable() override { Leave(); }

    std::string text;
    float size = 0.4f;  ///< Metres to the em.
    Color color;
    Color outlineColor = kBlack;
    bool facesCamera = true;

    TextBlock block;
};

}  // namespace engine
