#pragma once

#include <span>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/transform.h"

namespace Tidewrack {

/// Something that a `TargetTracker` can lead to.
class ITrackable {
public:
    virtual engine::Vec3 Position() const = 0;
    virtual bool CanBeTracked() const = 0;

protected:
    ~ITrackable() = default;
};

/// Lets a tracker lead to its object.
class TrackableTransform final : public engine::Component, public ITrackable {
public:
    engine::Vec3 Position() const override { return GetTransform().Position(); }
    bool CanBeTracked() const override { return true; }
};

/// Shows the way from its object to the nearest of its targets, as a line along the floor or as an arrow.
class TargetTracker final : public engine::Component {
public:
    static void Describe(engine::Type<TargetTracker>& type);

    std::span<const engine::Ref<ITrackable>> Targets() const { return targets; }
    bool IsExactPosition() const { return isExactPosition; }
    void SetExactPosition(bool value);

    /// Does nothing for an object without an `ITrackable`.
    void AddTrackable(const engine::Object& object);
    void AddTrackable(ITrackable& trackable) { targets.push_back(trackable); }
    void AddTrackables(std::span<const engine::Ref<ITrackable>> list);

private:
    void LateUpdate() override;
    ITrackable* FindClosestTarget() const;
    void PointArrow(engine::Vec3 point);
    void DrawPath(engine::Vec3 point);

    engine::Ref<engine::Transform> arrow;  ///< The pivot, whose first child is the model.
    float radius = 3;                      ///< Metres from the pivot to the model.
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<ITrackable>> targets;
    engine::Ref<ITrackable> _trackingTarget;
    bool isExactPosition = true;  ///< Draws the path; else points the arrow.
};

}  // namespace Tidewrack
