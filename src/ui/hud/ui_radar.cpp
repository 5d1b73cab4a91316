/*
 * Draws the monsters of `enemyListEvent` around the player's dot in each late update, as long as
 * the lock is off. `Plot` places a monster in range and releases the dot of one that is out of
 * range. Dots move between `enemyDots`, where each belongs to a character, and the pool
 * `idleDots`, so that monsters crossing the rim don't cost a new object each time. Removing a
 * monster from the list frees its dot, and clearing the list destroys them all.
 */
#include "ui/hud/ui_radar.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/widgets/widget_tweens.h"
#include "gameplay/progress/player_data.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Tidewrack::Scripts::UI::InGame {

using namespace engine;

ENGINE_TYPE(UIRadar);

namespace {

constexpr float kFloorHeight = 3;  ///< A monster this many metres above or below fades out,
constexpr float kFadeRate = 10;    ///< by this share of what is left for each second.
constexpr float kAppearSeconds = 0.3f;
constexpr std::size_t kFirstDots = 10;
constexpr std::size_t kMostIdleDots = 10000;

}  // namespace

void UIRadar::Describe(Type<UIRadar>& type) {
    type.Required("radius", &UIRadar::radius)
        .Required("enemyPrefab", &UIRadar::enemyPrefab)
        .Required("playerPrefab", &UIRadar::playerPrefab)
        .Required("playerEvent", &UIRadar::playerEvent)
        .Required("levelStarted", &UIRadar::levelStarted)
        .Required("enemyListEvent", &UIRadar::enemyListEvent)
        .Required("uiLock", &UIRadar::uiLock)
        .Required("btnUnlock", &UIRadar::btnUnlock)
        .Operation("UnlockTheRadar", &UIRadar::UnlockTheRadar);
}

void UIRadar::OnCreate() {
    btnUnlock->Clicked.Add(this, &UIRadar::UnlockTheRadar);
    // This is the placed dot itself and not a copy: its position is the centre, and its parent
    // receives the other dots.
    playerDot = RectOf(*playerPrefab);
    levelStarted->Register(this, &UIRadar::SetActive);
    playerEvent->Register(this, [this](Ref<Character> character) { player = character.As<Shooter>(); });
    enemyListEvent->Removed.Register(this, &UIRadar::Release);
    enemyListEvent->Cleared.Register(this, &UIRadar::OnCleared);
    idleDots.reserve(kFirstDots);
}

void UIRadar::SetActive() {
    const bool offered = PlayerData::Level() > 0;
    GetObject().SetActive(offered);
    GetTransform().SetLocalScale(offered ? 1 : 0);
    // The lock returns at every level start, so an unlock lasts for one level at most.
    SetLocked(true);
}

void UIRadar::UnlockTheRadar() {
    // The lock opens only in the callback, not when the request is made.
    Quorvel::RequestReward(this, "rv_radar_ingame", [this] { SetLocked(false); });
}

void UIRadar::SetLocked(bool locked) {
    SetEnabled(!locked);
    uiLock->SetActive(locked);
}

void UIRadar::Measure() {
    sqrRadius = Square(radius);
    // A disc 200 units wide with a radius of 20 metres gives 100 / 20 = 5 units to the metre.
    distanceRatio = RectOf(*this).Size().x / 2 / radius;
}

void UIRadar::LateUpdate() {
    if (!player || uiLock->IsActiveSelf()) return;
    // Measured again each frame, so the dots keep to the rim if the disc changes its size.
    Measure();
    for (const Ref<Character>& monster : enemyListEvent->Items()) Plot(monster);
}

void UIRadar::Plot(Ref<Character> monster) {
    const Vec3 offset = monster ? monster->GetTransform().Position() - player->GetTransform().Position() : Vec3();
    // Range is judged on the ground plane, without the height. Squares are compared to spare a
    // root: with a radius of 20, the limit is 400.
    if (!monster || SqrLength(Flat(offset)) > sqrRadius) {
        Release(monster);
        return;
    }

    // The reference is to the image and not to the entry in `enemyDots`, so it survives that
    // vector growing.
    Image& dot = DotOf(monster);
    const Vec2 heading =
        QuorvelExtensions::ToVectorXZ(Normalized(player->GetTransform().InverseTransformDirection(offset)));
    // At 5 units to the metre, a monster 8 metres straight ahead on level ground lands 40 units
    // above the centre.
    RectOf(dot).SetAnchoredPosition(playerDot->AnchoredPosition() + Length(Flat(offset)) * distanceRatio * heading);
    const float alpha = std::abs(offset.y) < kFloorHeight ? 1 : 0;
    // In a frame of 0.02 seconds the share is 0.2, so a dot on its way out goes from 1 to 0.8,
    // then to 0.64.
    dot.SetAlpha(Lerp(dot.Alpha(), alpha, kFadeRate * Time::Delta()));
}

Image& UIRadar::DotOf(Ref<Character> monster) {
    const auto found = std::ranges::find(enemyDots, monster, &EnemyDot::character);
    return found != enemyDots.end() ? *found->dot : *enemyDots.emplace_back(monster, TakeDot()).dot;
}

void UIRadar::Release(Ref<Character> character) {
    const auto found = std::ranges::find(enemyDots, character, &EnemyDot::character);
    if (found == enemyDots.end()) return;
    // The dot has to be handed back before the erase, which invalidates `found`.
    ReturnDot(found->dot);
    enemyDots.erase(found);
}

void UIRadar::OnCleared() {
    // The dots in use go to the pool first, so that the loop after this one destroys them along
    // with the idle ones.
    for (const EnemyDot& each : std::exchange(enemyDots, {})) ReturnDot(each.dot);
    for (const Image* dot : std::exchange(idleDots, {})) {
        if (dot) Destroy(dot->GetObject());
    }
}

Image& UIRadar::TakeDot() {
    // A new dot passes through the pool as well, so fresh and reused ones are prepared by the same
    // steps below.
    if (idleDots.empty()) idleDots.push_back(Instantiate(*enemyPrefab, {.parent = playerDot->Parent()}));
    Image& dot = *idleDots.back();
    idleDots.pop_back();
    dot.GetObject().SetActive(true);
    dot.SetAlpha(0);
    KillTweens(dot);
    TweenAlpha(dot, 1, kAppearSeconds);
    return dot;
}

void UIRadar::ReturnDot(Ref<Image> dot) {
    if (!dot) return;
    KillTweens(dot);
    dot->GetObject().SetActive(false);
    // A full pool takes no more, and the surplus dot is destroyed.
    if (idleDots.size() < kMostIdleDots) {
        idleDots.push_back(dot);
    } else {
        Destroy(dot->GetObject());
    }
}

}  // namespace Tidewrack::Scripts::UI::InGame
