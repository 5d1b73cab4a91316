#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "gameplay/combat/characters/character_lists.h"
#include "gameplay/combat/characters/shooter.h"

namespace Tidewrack::Scripts::UI::InGame {

/// A disc with the player at its centre and a dot for each monster in range; ahead is up. Every level start locks it
/// until a video has been watched.
class UIRadar final : public engine::Component {
public:
    static void Describe(engine::Type<UIRadar>& type);

    void UnlockTheRadar();
    /// Shows it locked, or not at all on the first level.
    void SetActive();
    /// Takes that character's dot off the disc, if it has one.
    void Release(engine::Ref<Character> character);

private:
    struct EnemyDot {
        engine::Ref<Character> character;
        engine::Ref<engine::Image> dot;
    };

    void OnCreate() override;
    void Start() override { Measure(); }
    void LateUpdate() override;
    void OnCleared();
    void SetLocked(bool locked);
    void Measure();
    void Plot(engine::Ref<Character> monster);

    engine::Image& DotOf(engine::Ref<Character> monster);
    engine::Image& TakeDot();
    void ReturnDot(engine::Ref<engine::Image> dot);

    float radius = 0;  ///< Metres from the centre to the rim.
    engine::Ref<engine::Image> enemyPrefab;
    engine::Ref<engine::Image> playerPrefab;  ///< The dot at the centre. The others become its siblings.
    engine::Ref<CharacterEvent> playerEvent;
    engine::Ref<engine::VoidEvent> levelStarted;
    engine::Ref<CharacterValueList> enemyListEvent;
    engine::Ref<engine::Object> uiLock;
    engine::Ref<engine::Button> btnUnlock;

    engine::Ref<Shooter> player;
    std::vector<engine::Ref<engine::Image>> idleDots;
    std::vector<EnemyDot> enemyDots;
    engine::Ref<engine::RectTransform> playerDot;
    float sqrRadius = 0;
    float distanceRatio = 0;  ///< Canvas units to the metre.
};

}  // namespace Tidewrack::Scripts::UI::InGame
