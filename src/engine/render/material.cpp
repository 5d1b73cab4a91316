/*
 * Holds a renderer's colour, lighting flag and named values, which can be copied, partly taken
 * over or animated. Texture offsets and floats live in maps by name, where an absent name reads as
 * zero and setting one adds it. The maps compare without building a string, so lookups by
 * `string_view` allocate nothing.
 */
#include "engine/render/material.h"

#include "engine/scene/describe.h"

namespace engine {
namespace {

template <class T>
T ValueOrZero(const std::map<std::string, T, std::less<>>& values, std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? T(0) : found->second;
}

/// Makes a string of `name` only the first time, since these are set every frame.
template <class T>
void Store(std::map<std::string, T, std::less<>>& values, std::string_view name, T value) {
    if (const auto found = values.find(name); found != values.end()) {
        found->second = value;
    } else {
        values.emplace(name, value);
    }
}

}  // namespace

ENGINE_TYPE(Material);

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color).Field("unlit", &Material::unlit).Field("offsets", &Material::offsets);
}

// One instance shared by all who ask, so a change to it shows everywhere; clone it before altering
// it.
Material& Material::Default() {
    return Static<Material>();
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->color = color;
    // Kept apart from `color`, so that a copy made in the middle of a flash still measures the
    // flash from the authored colour.
    copy->authoredColor = authoredColor;
    copy->unlit = unlit;
    copy->offsets = offsets;
    copy->floats = floats;
    return copy;
}

void Material::TakeLookOf(const Material& other) {
    // Setting both leaves no difference between them, so the new colour multiplies the model's and
    // covers nothing. The unlit flag and the floats stay as they were.
    color = authoredColor = other.color;
    offsets = other.offsets;
}

Vec2 Material::TextureOffset(std::string_view texture) const {
    return ValueOrZero(offsets, texture);
}

void Material::SetTextureOffset(std::string_view texture, Vec2 offset) {
    Store(offsets, texture, offset);
}

float Material::GetFloat(std::string_view name) const {
    return ValueOrZero(floats, name);
}

void Material::SetFloat(std::string_view name, float value) {
    Store(floats, name, value);
}

Tween TweenColor(Ref<Material> material, Color to, float seconds) {
    return TweenValue(
        material, [material] { return material->GetColor(); }, [material](Color value) { material->SetColor(value); },
        to, seconds);
}

}  // namespace engine
