#pragma once

#include <span>
#include <vector>

#include "engine/core/roster.h"
#include "engine/render/flat.h"
#include "engine/scene/object.h"

namespace engine {

/// A band through points, which turns its face to the camera.
class Ribbon : public Component, public Roster<Ribbon> {
public:
    static void Describe(Type<Ribbon>& type);

    std::span<const Vec3> Positions() const { return positions; }
    bool IsAdditive() const { return additive; }
    /// Adds triangles for `ParticleSheet`, in world space.
    void AppendTo(std::vector<FlatVertex>& vertices, Vec3 eye) const;

protected:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    std::vector<Vec3> positions;
    bool local = false;  ///< The positions are in its own space.

private:
    float width = 0.1f;
    Color color;
    std::optional<float> endWidth;  ///< At the last position; the same if unset.
    std::optional<Color> endColor;
    bool additive = false;
    bool level = false;  ///< It lies face up instead.
    float lift = 0;      ///< Metres above its positions, to clear a floor.
};

/// A ribbon through points that content or code gives it.
class LineRenderer final : public Ribbon {
public:
    static void Describe(Type<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count); }
    void SetPositions(std::span<const Vec3> values) { positions.assign(values.begin(), values.end()); }
};

/// A ribbon from where its object is, back along where it has been.
class TrailRenderer final : public Ribbon {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear();

private:
    void LateUpdate() override;

    float time = 0.3f;  ///< Scaled seconds that a point lasts.
    std::vector<float> births;
};

}  // namespace engine
