#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/roster.h"
#include "engine/math/shapes.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"

namespace engine {

/// Shows a model at its transform while it is enabled. Renderers of one model are drawn together, whatever their
/// paint and materials.
class MeshRenderer final : public Component, public Roster<MeshRenderer> {
public:
    static void Describe(Type<MeshRenderer>& type);

    const Model* GetModel() const { return model; }
    /// The colour of the model's shapes that have none of their own.
    Color Paint() const { return paint; }
    void SetPaint(Color value) { paint = value; }
    bool CastsShadows() const { return castShadows; }
    void SetCastsShadows(bool value) { castShadows = value; }
    /// Whether it may be left out of a picture in which walls hide it.
    bool AllowsOcclusion() const { return allowOcclusion; }
    void SetAllowsOcclusion(bool value) { allowOcclusion = value; }

    /// Its own instances of its materials, made on first use and alive as long as it is. There is at least one. The
    /// first is for the model's solid shapes, the last for its see-through ones.
    const std::vector<Ref<Material>>& Materials();
    Material& GetMaterial() { return *Materials().front(); }
    void SetMaterials(std::vector<Ref<Material>> list) { materials = std::move(list); }
    /// What it draws with now, which may be shared with others.
    const Material& SolidMaterial() const;
    const Material& SeeThroughMaterial() const;

    int BlendShapeCount() const;
    /// From 0 to 100.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// Its transform with the blend shapes and the material's squish.
    Mat4 ModelToWorld() const;
    /// In the world, and always up to date, on screen or not.
    Bounds GetBounds() const;
    /// It is enabled and its bounds are in an enabled camera's view. Nothing has to be drawn for this.
    bool IsVisible() const;
    /// Raised late in a frame in which it has gone out of view, or is out of view when first asked for.
    Event<>& BecameInvisible();

private:
    friend class Scenery;
    class Watch;

    void OnEnable() override;
    void OnDisable() override { Leave(); }

    Ref<Model> model;
    Color paint;
    Ref<Material> material;
    bool castShadows = true;
    bool allowOcclusion = true;

    std::vector<Ref<Material>> materials;  ///< In place of `material`, unless empty.
    std::vector<std::unique_ptr<Material>> instances;
    std::vector<float> blendWeights;
    Event<> becameInvisible;
    bool merged = false;  ///< A `Scenery` draws it.
};

}  // namespace engine
