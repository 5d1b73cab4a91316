/*
 * Draws a strip of level entries and keeps it in step with the level-loaded event. The strip works
 * out where a level falls in its group of five and gives the entries their look and number. The
 * level counter starts at 0, while the numbers shown start at 1.
 */
#include "ui/meta/ui_level_progress.h"

#include "engine/scene/describe.h"

namespace Quorvel::Skitterden {

using namespace engine;

ENGINE_TYPE(UILevel);
ENGINE_TYPE(UILevelProgress);

namespace {

constexpr int kLevelsInGroup = 5;

}  // namespace

void UILevel::Describe(Type<UILevel>& type) {
    type.Required("txtLevel", &UILevel::txtLevel)
        .Required("imgBg", &UILevel::imgBg)
        .Required("sprLevel", &UILevel::sprLevel)
        .Required("sprCurrentLevel", &UILevel::sprCurrentLevel)
        .Required("sprDoneLevel", &UILevel::sprDoneLevel)
        .Required("imgEffectCurrent", &UILevel::imgEffectCurrent);
}

void UILevel::Show(Ref<Sprite> background, bool isCurrent) {
    imgBg->SetSprite(background);
    ActiveEffectCurrent(isCurrent);
}

void UILevelProgress::Describe(Type<UILevelProgress>& type) {
    type.Required("uiLevels", &UILevelProgress::uiLevels)
        .Required("levelLoaded", &UILevelProgress::levelLoaded)
        .Operation("SetLevel", &UILevelProgress::SetLevel);
}

void UILevelProgress::OnCreate() {
    // Gives the strip a state to show until the first event arrives.
    SetLevel(1);
    levelLoaded->Register(this, &UILevelProgress::SetLevel);
}

void UILevelProgress::SetLevel(int level) {
    // Level 7 gives 7 % 5 = 2: entries 0 and 1 are done, entry 2 is current, and the labels start
    // at 7 - 2 + 0 + 1 = 6, so the current one reads 8.
    const int current = level % kLevelsInGroup;
    for (int i = 0; i < std::ssize(uiLevels); ++i) {
        UILevel& entry = *uiLevels[i];
        if (i < current) {
            entry.SetDoneLevel();
        } else if (i == current) {
            entry.SetCurrentLevel();
        } else {
            entry.SetNormalLevel();
        }
        entry.SetLevel(level - current + i + 1);
    }
}

}  // namespace Quorvel::Skitterden
