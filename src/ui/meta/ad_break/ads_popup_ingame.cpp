/*
 * Runs a prize popup during a pause: opening it pauses the game, shuffles the weapons onto the
 * reel and spins, and either button closes it again. The reel reports a child index, which picks
 * the weapon from `gunPrefabs`; this relies on items and weapons sharing one order. `holdsPause`
 * ties the calls together: `Open` sets it, the first `Close` clears it, and the button handlers
 * ignore presses without it.
 */
#include "ui/meta/ad_break/ads_popup_ingame.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Tidewrack {
namespace {

constexpr float kOpenSeconds = 1;
constexpr float kCloseSeconds = 0.3f;

}  // namespace

ENGINE_TYPE(AdsPopupIngame);

void AdsPopupIngame::Describe(engine::Type<AdsPopupIngame>& type) {
    type.Base<UICanvas>()
        .Required("pauseEvent", &AdsPopupIngame::pauseEvent)
        .Required("resumeEvent", &AdsPopupIngame::resumeEvent)
        .Required("btnNo", &AdsPopupIngame::btnNo)
        .Required("btnReward", &AdsPopupIngame::btnReward)
        .Required("rewardWheel", &AdsPopupIngame::rewardWheel)
        .Required("rewardWheelItemPrefab", &AdsPopupIngame::rewardWheelItemPrefab)
        .Field("container", &AdsPopupIngame::container)
        .Field("turnOffBackGround", &AdsPopupIngame::turnOffBackGround)
        .Required("gunName", &AdsPopupIngame::gunName)
        .Required("gunPrefabs", &AdsPopupIngame::gunPrefabs)
        .Required("playerEvent", &AdsPopupIngame::playerEvent);
}

void AdsPopupIngame::Initialize() {
    if (!motion.IsInitialized()) motion.Initialize(turnOffBackGround, container);
}

void AdsPopupIngame::SetUp() {
    // The template is destroyed at the end, so a second pass would have nothing to copy. `Open`
    // and `Start` both lead here, and whichever comes first does the work.
    if (!rewardWheelItems.empty()) return;
    while (rewardWheelItems.size() < gunPrefabs.size()) {
        rewardWheelItems.push_back(engine::Instantiate(*rewardWheelItemPrefab, {.parent = &rewardWheel->Viewport()}));
    }
    engine::Destroy(rewardWheelItemPrefab->GetObject());
}

void AdsPopupIngame::SetUpReward() {
    SetUp();
    // Shuffled before the labels are written, so that item `i` shows `gunPrefabs[i]` and the index
    // from the reel picks the weapon seen on it.
    QuorvelExtensions::Shuffle(gunPrefabs);
    for (std::size_t i = 0; i < gunPrefabs.size(); ++i) {
        rewardWheelItems[i]->GunIcon().SetSprite(gunPrefabs[i]->GunImage());
        rewardWheelItems[i]->Text().SetText(gunPrefabs[i]->WeaponName());
    }
    rewardWheel->ForceSetUp();
    rewardWheel->StartSpinning();
    gunName->GetObject().SetActive(false);
}

void AdsPopupIngame::Open() {
    Initialize();
    UICanvas::Open();
    // Must follow `Initialize`, which records the authored look; a scale of 0 set earlier would be
    // recorded instead.
    if (container) container->SetLocalScale(0);
    motion.Open(kOpenSeconds);
    // Undoes the shrink from `OnGetReward`: a tween still running from the last claim would keep
    // pulling the scale to 0.
    engine::KillTweens(btnReward->GetTransform());
    btnReward->GetTransform().SetLocalScale(1);
    canShowInter = true;
    SetUpReward();
    if (!std::exchange(holdsPause, true)) pauseEvent->Raise();
}

void AdsPopupIngame::Close() {
    Initialize();  // `CreateCanvas` may close it before its own start.
    // The canvas itself closes when the 0.3 second motion ends, but the resume channel below is
    // raised without waiting for it.
    motion.Close(kCloseSeconds, this, [this] { UICanvas::Close(); });
    // Ends only its own pause: a second resume would take the pause menu's, and the game would run beneath it.
    if (std::exchange(holdsPause, false)) resumeEvent->Raise();
}

void AdsPopupIngame::OnGetReward() {
    // Its buttons still answer while it shrinks away; one opening gives one weapon.
    if (!currentGunPrefab || !holdsPause) return;
    engine::TweenScale(btnReward->GetTransform(), 0, kCloseSeconds).Unscaled();
    // Without a player nothing is handed out, yet the popup still closes and the game resumes.
    if (player) player->PickupWeapon(engine::Instantiate(*currentGunPrefab));
    Close();
    canShowInter = false;
}

void AdsPopupIngame::OnClickBtnNothanks() {
    // A second press during the closing motion would otherwise request another interstitial.
    if (!holdsPause) return;
    if (canShowInter) {
        engine::Log::Info("Show ads in game");
        Quorvel::RequestInterstitial("break_time");
    }
    Close();
}

void AdsPopupIngame::OnCreate() {
    playerEvent->Register(this, [this](engine::Ref<Character> announced) { player = announced.As<Shooter>(); });
}

void AdsPopupIngame::Start() {
    UICanvas::Start();
    Initialize();
    btnNo->Clicked.Add(this, &AdsPopupIngame::OnClickBtnNothanks);
    btnReward->Clicked.Add(this, &AdsPopupIngame::OnClickBtnReward);
    rewardWheel->SpinningCompleted.Add(this, &AdsPopupIngame::OnReelStopped);
    SetUp();
}

void AdsPopupIngame::OnReelStopped(int index) {
    currentGunPrefab = gunPrefabs.at(index);
    gunName->SetText(currentGunPrefab->WeaponName());
    gunName->GetObject().SetActive(true);
}

}  // namespace Tidewrack
