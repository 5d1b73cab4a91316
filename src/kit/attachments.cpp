// The stock attachments. Everything else knows them by their contracts alone.

#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "kit/character_behaviour.h"

namespace kit {

using namespace engine;

/// Gives a contract the picture that every attachment has.
template <class Contract>
class Pictured : public Contract {
public:
    // A subclass with fields of its own chains to this through Base<Pictured>(), so that the
    // sprite is described along with them.
    static void Describe(Type<Pictured>& type) { type.Field("sprite", &Pictured::sprite); }

    Sprite* GetSprite() const override { return sprite; }

private:
    Ref<Sprite> sprite;
};

// The sprite is all that a grip carries, so it adds no fields and no logic.
class Grip final : public Pictured<GripBehaviour> {};

// Holds a capacity, not a count of rounds left: nothing here changes the number once it has been
// loaded.
class Magazine final : public Pictured<MagazineBehaviour> {
public:
    static void Describe(Type<Magazine>& type) {
        type.Base<Pictured>().Required("ammunitionTotal", &Magazine::ammunitionTotal);
    }

    int GetAmmunitionTotal() const override { return ammunitionTotal; }

private:
    // Refuses a capacity of 0 or less by throwing, so that readers of GetAmmunitionTotal can count
    // on at least 1. The default of 1 passes.
    void AfterLoad() override {
        if (ammunitionTotal < 1) throw std::invalid_argument("a magazine holds at least one round");
    }

    int ammunitionTotal = 1;
};

// Mostly a set of numbers for others to read and apply. The one thing a scope does itself is to
// switch its reticle's object on in OnAim and off in OnAimStop.
class Scope final : public Pictured<ScopeBehaviour> {
public:
    static void Describe(Type<Scope>& type) {
        type.Base<Pictured>()
            .Field("multiplierMouseSensitivity", &Scope::multiplierMouseSensitivity)
            .Field("multiplierSpread", &Scope::multiplierSpread)
            .Field("offsetAimingLocation", &Scope::offsetAimingLocation)
            .Field("offsetAimingRotation", &Scope::offsetAimingRotation)
            .Field("fieldOfViewMultiplierAim", &Scope::fieldOfViewMultiplierAim)
            .Field("fieldOfViewMultiplierAimWeapon", &Scope::fieldOfViewMultiplierAimWeapon)
            .Field("swayMultiplier", &Scope::swayMultiplier)
            .Field("reticle", &Scope::reticle);
    }

    float GetMultiplierMouseSensitivity() const override { return multiplierMouseSensitivity; }
    float GetMultiplierSpread() const override { return multiplierSpread; }
    Vec3 GetOffsetAimingLocation() const override { return offsetAimingLocation; }
    Vec3 GetOffsetAimingRotation() const override { return offsetAimingRotation; }
    float GetFieldOfViewMultiplierAim() const override { return fieldOfViewMultiplierAim; }
    float GetFieldOfViewMultiplierAimWeapon() const override { return fieldOfViewMultiplierAimWeapon; }
    float GetSwayMultiplier() const override { return swayMultiplier; }
    void OnAim() override { ShowReticle(true); }
    void OnAimStop() override { ShowReticle(false); }

private:
    // A scope may have no reticle, in which case starting and stopping to aim change nothing here.
    void ShowReticle(bool shown) const {
        if (reticle) reticle->SetActive(shown);
    }

    float multiplierMouseSensitivity = 0.7f;
    // A factor, so smaller is steadier: 0.3 turns a spread of 2 degrees into 0.6.
    float multiplierSpread = 0.3f;
    Vec3 offsetAimingLocation;
    Vec3 offsetAimingRotation;
    float fieldOfViewMultiplierAim = 0.8f;
    float fieldOfViewMultiplierAimWeapon = 0.8f;
    float swayMultiplier = 0.25f;
    Ref<Object> reticle;  ///< Lit while aiming.
};

// Hands out the parts of a shot's effect and plays the visible ones in Effect. The sound is not
// played here; GetAudioClipFire leaves that to the caller.
class Muzzle final : public Pictured<MuzzleBehaviour> {
public:
    static void Describe(Type<Muzzle>& type) {
        type.Base<Pictured>()
            .Found("socket", &Muzzle::socket)
            .Field("audioClipFire", &Muzzle::audioClipFire)
            .Found("particlesFire", &Muzzle::particlesFire, Where::Children)
            .Field("particlesFireCount", &Muzzle::particlesFireCount)
            .Found("flashLight", &Muzzle::flashLight, Where::Children)
            .Field("flashLightDuration", &Muzzle::flashLightDuration);
    }

    // Returns a reference, so the socket must be set before this is called. The clip, particles
    // and light are returned as pointers and may be null.
    Transform& GetSocket() const override { return *socket; }
    AudioClip* GetAudioClipFire() const override { return audioClipFire; }
    ParticleSystem* GetParticlesFire() const override { return particlesFire; }
    int GetParticlesFireCount() const override { return particlesFireCount; }
    Light* GetFlashLight() const override { return flashLight; }
    float GetFlashLightDuration() const override { return flashLightDuration; }

    // Particles and light are independent: either may be missing, and without a light there is no
    // timer to start.
    void Effect() override {
        if (particlesFire) particlesFire->Emit(particlesFireCount);
        if (!flashLight) return;
        flashLight->SetEnabled(true);
        // Cancels the switch-off left by the previous shot, which would cut this flash short. With
        // shots 0.03 s apart and a duration of 0.05 s, the old timer would darken the light 0.02 s
        // after the second shot; now it stays lit for the full 0.05 s.
        dimming.Kill();
        dimming = DelayedCall(flashLight, flashLightDuration, [light = flashLight] { light->SetEnabled(false); });
    }

private:
    Ref<Transform> socket;
    Ref<AudioClip> audioClipFire;
    Ref<ParticleSystem> particlesFire;
    int particlesFireCount = 5;
    Ref<Light> flashLight;
    float flashLightDuration = 0.05f;
    // The pending switch-off of the light, kept so that the next shot can cancel it.
    Tween dimming;
};

// Keeps the user's switch apart from what is visible: `on` is the wish, and LateUpdate decides
// anew at each run whether the beam may show.
class Laser final : public Pictured<LaserBehaviour> {
public:
    static void Describe(Type<Laser>& type) {
        type.Base<Pictured>()
            .Required("beam", &Laser::beam)
            .Field("range", &Laser::range)
            .Field("turnOffWhileRunning", &Laser::turnOffWhileRunning)
            .Field("turnOffWhileAiming", &Laser::turnOffWhileAiming)
            .Operation("Toggle", &Laser::Toggle);
    }

    bool ShouldTurnOffWhileRunning() const override { return turnOffWhileRunning; }
    bool ShouldTurnOffWhileAiming() const override { return turnOffWhileAiming; }
    // Flips the wish alone; the beam's object follows at the next Reapply, which LateUpdate calls
    // when nothing forbids the beam.
    void Toggle() override { on = !on; }
    void Reapply() override { beam->GetObject().SetActive(on); }
    // Leaves `on` as it is, so that Reapply can restore the beam.
    void Hide() override { beam->GetObject().SetActive(false); }

private:
    void LateUpdate() override {
        // Looked up at each run and not stored, so the laser follows its weapon to another
        // character. Without a holder the beam stays hidden.
        const CharacterBehaviour* holder = GetInParents<CharacterBehaviour>();
        if (!holder || (turnOffWhileRunning && holder->IsRunning()) || (turnOffWhileAiming && holder->IsAiming())) {
            Hide();
            return;
        }
        Reapply();
        const auto hit = Physics::Raycast({beam->Position(), beam->Forward()}, range, kDefaultLayer, Triggers::Ignore);
        // The beam is one metre long, so its z scale is its length in metres as long as its
        // parents are unscaled: a hit at 7.5 m gives 7.5, and no hit gives the full range of 20.
        beam->SetLocalScale({1, 1, hit ? hit->distance : range});
    }

    Ref<Transform> beam;  ///< One metre long, along +z.
    float range = 20;
    bool turnOffWhileRunning = true;
    bool turnOffWhileAiming = true;
    bool on = true;
};

ENGINE_TYPE(Grip);
ENGINE_TYPE(Magazine);
ENGINE_TYPE(Scope);
ENGINE_TYPE(Muzzle);
ENGINE_TYPE(Laser);

}  // namespace kit
