#pragma once

#include "engine/render/particle_system.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "levels/level_info_so.h"
#include "ui/framework/ui_popup.h"

namespace Quorvel::Skitterden {

/// Names the level's place and objective, then flies the objective to its place on the HUD and closes.
class UIIntroScreen final : public Tidewrack::UIPopup {
public:
    static void Describe(engine::Type<UIIntroScreen>& type);

    void Open() override;

private:
    engine::Routine FlyAwayAndClose();

    engine::Ref<LevelInfoSO> levelInfoSO;
    engine::Ref<engine::Text> txtLocation;
    engine::Ref<engine::SizeFitter> contentSizeFitter;
    engine::Ref<engine::Text> txtObjective;
    engine::Ref<engine::RectTransform> destination;
    engine::Ref<engine::RectTransform> objectiveBox;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::ParticleSystem> fx;  ///< Its object is activated when the box arrives.
};

}  // namespace Quorvel::Skitterden
