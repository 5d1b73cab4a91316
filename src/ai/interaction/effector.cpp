/*
 * Shares among usable objects the release of a user, the hop that brings a body into place, and a
 * hint that retires after enough uses. Ending a use gives the body back its mover and then raises
 * the finished event, so listeners find the body already free.
 */
#include "ai/interaction/effector.h"

#include "engine/core/enum_names.h"
#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "gameplay/combat/characters/character_health.h"
#include "sdk/utilities/simple_pool.h"

using namespace engine;

constexpr float kHopPower = 0.5f;
constexpr float kHopSeconds = 0.25f;

void Effector::Describe(Type<Effector>& type) {
    type.Found("outline", &Effector::outline, Where::Children)
        .Field("fxPrefab", &Effector::fxPrefab)
        .Field("fxScale", &Effector::fxScale)
        .Field("colliderIgnoreCamera", &Effector::colliderIgnoreCamera)
        .Field("tutorialObject", &Effector::tutorialObject)
        .Field("tutorialKey", &Effector::tutorialKey)
        .Field("numberDisableTutorial", &Effector::numberDisableTutorial)
        .Field("isBeginTutorial", &Effector::isBeginTutorial);
}

// The user is forgotten only after the call, which still needs it to unblock the body and to name
// it in the event.
void Effector::EndMoverAndClearEffectable() {
    EndMoverAndClearEffectable(effectable);
    effectable = nullptr;
}

// A null body is allowed: a use without a user has an end too, and the event is raised for it.
void Effector::EndMoverAndClearEffectable(Corvale::IEffectable* currentEffectable) {
    if (currentEffectable) currentEffectable->EndBlockMover();
    finishedInteraction.Raise(*this, currentEffectable);
}

// A body without health counts as alive.
bool Effector::IsDead(const Corvale::IEffectable& user) {
    const CharacterHealth* health = user.Owner().Get<CharacterHealth>();
    return health && !health->IsAlive();
}

void Effector::BringIn(Transform& target, Transform* parent, const Transform& des, bool isLocal,
                       std::function<void()> callback) {
    SpawnFxSmoke(target);
    // Done before the hop, because a local end point is measured from the new parent. For a local
    // hop `des` must therefore sit under that same parent.
    target.SetParent(parent);
    const Tween hop = TweenJump(target, isLocal ? des.LocalPosition() : des.Position(), kHopPower, kHopSeconds,
                                isLocal ? Space::Local : Space::World);
    // The sequence is this object's own, so the callback comes even if the target dies in the air.
    Sequence(this).Append(hop.Ease(Ease::Linear)).OnComplete(this, std::move(callback));
}

void Effector::SpawnFxSmoke(const Transform& target) const {
    if (!fxPrefab) return;
    SimplePool::Spawn(*fxPrefab, target.Position(), target.Rotation()).GetTransform().SetLocalScale(fxScale);
}

void Effector::CheckToShowTutorial() {
    if (!tutorialObject) return;
    Object& hint = tutorialObject->GetObject();
    hint.SetActive(false);
    if (isBeginTutorial) tutorialObject->SetBeginTutorial();
    // With a limit of 3 the hint shows at counts 0, 1 and 2, and stays hidden from 3 on.
    hint.SetActive(isBeginTutorial || Preferences::Current().GetInt(EnumName(tutorialKey)) < numberDisableTutorial);
}

void Effector::InteractTutorial() {
    if (!tutorialObject) return;
    Object& hint = tutorialObject->GetObject();
    if (!isBeginTutorial) {
        // A hint that is not on view adds nothing, so the count stops growing once the hints are
        // retired.
        if (!hint.IsActiveInHierarchy()) return;
        Preferences& preferences = Preferences::Current();
        preferences.SetInt(EnumName(tutorialKey), preferences.GetInt(EnumName(tutorialKey)) + 1);
    }
    hint.SetActive(false);
}
