#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/rect_transform.h"

namespace Corvale::Hushnook {

/// A slot machine's reel, on unscaled time. The children of `viewport` wrap around the one at x = 0; give it an odd
/// number of them, since the one opposite is otherwise left where it was.
class RewardWheel final : public engine::Component {
public:
    static void Describe(engine::Type<RewardWheel>& type);

    engine::RectTransform& Viewport() const { return *viewport; }

    /// Takes in the viewport's present children.
    void ForceSetUp();
    /// Lines the items up on both sides of the one at `index`.
    void UpdatePositions();
    /// Makes the viewport as wide as its items.
    void OnValidate();
    /// Cancels a spin in progress. Nothing happens without items.
    void StartSpinning();

    engine::Event<int> SpinningCompleted;  ///< With the child that won.

private:
    void Update() override;
    engine::Routine Spin();
    void Settle();
    int Count() const { return viewport->ChildCount(); }
    engine::RectTransform& Item(int child) const { return engine::RectOf(viewport->Child(child)); }
    float Pitch(int child) const { return Item(child).SizeDelta().x + space; }
    float XOf(int child) const { return Item(child).AnchoredPosition().x; }
    /// Measures from another item, without moving any.
    void Rebase(int child);

    int index = 0;  ///< The item that the others are placed around.
    float space = 10;
    engine::Vec2 initialSpinSpeedRange{2000, 6000};  ///< Units a second.
    float spinTime = 1;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::ParticleSystem> fx;  ///< Played when a spin has settled.

    std::vector<float> positions;  ///< Of each item, from the one at `index`.
    float offset = 0;
};

}  // namespace Corvale::Hushnook
