#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/motion/tween.h"
#include "engine/scene/entity.h"

namespace engine {

/// How a renderer shows its model as a whole. The colours and patterns of the shapes are the model's own.
class Material final : public Asset {
public:
    /// The one texture that there is to scroll: the shapes' patterns.
    static constexpr std::string_view kMainTexture = "_MainTex";
    /// The float that flattens a model, from 0 to 1.
    static constexpr std::string_view kSquish = "_SquishFade";

    static void Describe(Type<Material>& type);
    /// White and lit: it shows a model as authored.
    static Material& Default();

    std::unique_ptr<Material> Clone() const;

    /// The authored colour multiplies the model's, and an alpha under 1 makes it see-through. The further a colour
    /// that is set later lies from the authored one, the more it covers the model's, so a flash shows on dark models.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    Color AuthoredColor() const { return authoredColor; }
    /// Takes over another's colour and texture offset, as if they were authored.
    void TakeLookOf(const Material& other);
    bool IsUnlit() const { return unlit; }

    /// In repeats of the pattern.
    Vec2 TextureOffset(std::string_view texture = kMainTexture) const;
    void SetTextureOffset(std::string_view texture, Vec2 offset);
    /// 0 until it is set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

private:
    void AfterLoad() override { authoredColor = color; }

    Color color;
    Color authoredColor;
    bool unlit = false;
    std::map<std::string, Vec2, std::less<>> offsets;
    std::map<std::string, float, std::less<>> floats;
};

Tween TweenColor(Ref<Material> material, Color to, float seconds);

}  // namespace engine
