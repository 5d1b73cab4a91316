#include "ai/interaction/ride.h"

#include "engine/motion/tween.h"
#include "engine/scene/describe.h"

using namespace engine;

void Ride::Describe(Type<Ride>& type) {
    type.Base<Effector>().Field("whileRunning", &Ride::whileRunning);
}

bool Ride::TakeRider(IInteractor* interactor) {
    effectable = interactor ? interactor->GetEffectable() : nullptr;
    if (!effectable) return false;
    effectable->StartBlockMover(*this);
    cacheOldParent = effectable->MovedTransform().Parent();
    return true;
}

bool Ride::ExpectRider(IInteractor* interactor) {
    if (TakeRider(interactor)) return true;
    Log::Info("Effectable cannot be found");
    return false;
}

void Ride::Board(Transform& vehicle, const Transform& sitPos, std::function<void()> setOff) {
    if (!effectable) {
        setOff();
        return;
    }
    Transform& body = effectable->MovedTransform();
    body.SetLocalRotation(Quat());
    BringIn(body, &vehicle, sitPos, /*isLocal=*/true, std::move(setOff));
}

void Ride::Alight() {
    const auto rider = std::exchange(effectable, nullptr);
    if (!rider) return;
    BringIn(rider->MovedTransform(), cacheOldParent, Exit(), /*isLocal=*/false,
            [this, rider] { EndMoverAndClearEffectable(rider); });
}

void Ride::ShowRunning(bool running) {
    if (whileRunning) whileRunning->SetActive(running);
}

void Ride::Update() {
    if (!effectable || !IsDead(*effectable)) return;
    Transform& body = effectable->MovedTransform();
    // A dead player has moved into its ragdoll, and has to stay there.
    if (body.IsChildOf(GetTransform())) body.SetParent(cacheOldParent);
    // It is hidden until a revive, which should find it at the exit. A corpse that shows falls where it is.
    if (!body.GetObject().IsActiveSelf()) {
        KillTweens(body);
        body.SetPose(Exit().Position(), Euler(0, body.EulerAngles().y, 0));
    }
    EndMoverAndClearEffectable();
}
