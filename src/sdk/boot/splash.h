#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"

namespace Quorvel {

/// Starts the ad system and loads the master scene behind a loading bar. It hands over when the bar has run its
/// course or an app-open ad has closed, whichever comes first.
class Splash final : public engine::Component {
public:
    static void Describe(engine::Type<Splash>& type);

private:
    void Start() override;

    void AwaitAppOpen();
    engine::Routine Fade();

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Image> imgLoading;
    float timeLoading = 5;  ///< Unscaled seconds.

    engine::SceneOperation loading;
    engine::Tween bar;
};

}  // namespace Quorvel
