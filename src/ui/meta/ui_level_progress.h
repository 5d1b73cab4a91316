#pragma once

#include "engine/scene/channel.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Quorvel::Skitterden {

/// One entry of the level strip.
class UILevel final : public engine::Component {
public:
    static void Describe(engine::Type<UILevel>& type);

    void SetLevel(int level) { txtLevel->SetFormatted("{}", level); }
    void SetCurrentLevel() { Show(sprCurrentLevel, true); }
    void SetNormalLevel() { Show(sprLevel, false); }
    void SetDoneLevel() { Show(sprDoneLevel, false); }
    void ActiveEffectCurrent(bool isOpen) { imgEffectCurrent->GetObject().SetActive(isOpen); }

private:
    void Show(engine::Ref<engine::Sprite> background, bool isCurrent);

    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Sprite> sprLevel;
    engine::Ref<engine::Sprite> sprCurrentLevel;
    engine::Ref<engine::Sprite> sprDoneLevel;
    engine::Ref<engine::Image> imgEffectCurrent;
};

/// The group of five levels that the current one is in.
class UILevelProgress final : public engine::Component {
public:
    static void Describe(engine::Type<UILevelProgress>& type);

    /// `level` is the stored counter, from 0.
    void SetLevel(int level);

private:
    void OnCreate() override;

    std::vector<engine::Ref<UILevel>> uiLevels;
    engine::Ref<engine::IntEvent> levelLoaded;
};

}  // namespace Quorvel::Skitterden
