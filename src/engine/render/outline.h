#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// While enabled, draws a line around the models that were at and below its object when it was created.
class Outline final : public Component, public Roster<Outline> {
public:
    static void Describe(Type<Outline>& type);

    Color GetColor() const { return color; }
    /// In thousandths of the screen's shorter side, close up; it thins with distance.
    float Width() const { return width; }
    std::span<const Ref<MeshRenderer>> Renderers() const { return renderers; }

private:
    void OnCreate() override;
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    Color color;
    float width = 5;
    Ref<Model> without;  ///< A model that gets no line, which would double its triangles.
    std::vector<Ref<MeshRenderer>> renderers;
};

}  // namespace engine
