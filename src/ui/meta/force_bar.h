#pragma once

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace Tidewrack {

/// A marker that sweeps to and fro over a row of multipliers.
class ForceBar final : public engine::Component {
public:
    static void Describe(engine::Type<ForceBar>& type);

    /// The multiplier under the marker; 1 off the bar.
    int GetValue() const;
    /// Until it is next enabled.
    void StopRunning();

private:
    void OnEnable() override;
    void Update() override;
    void PlaceHandle() { handle->SetAnchoredPosition({positionLocalX, handle->AnchoredPosition().y}); }

    engine::Ref<engine::RectTransform> handle;
    float maxPosition = 0;  ///< The ends of the sweep, as the handle's anchored x.
    float minPosition = 0;
    std::vector<int> values{2, 4, 6, 4, 2};  ///< For equal segments, from `minPosition` on.

    float positionLocalX = 0;
    bool isGoingToMax = true;  ///< Set, oddly, on the way from the maximum.
    float timePassed = 0;
    bool isStopRunning = false;
};

}  // namespace Tidewrack
