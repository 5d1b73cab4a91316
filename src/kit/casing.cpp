#include "engine/core/random.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/describe.h"
#include "kit/audio_service.h"

namespace kit {

using namespace engine;

/// A spent round: it tumbles away from where it is made, and rings when it first lands.
class Casing final : public Component, public CollisionListener {
public:
    static void Describe(Type<Casing>& type) {
        type.Field("velocity", &Casing::velocity).Field("sound", &Casing::sound);
    }

private:
    static constexpr float kScatter = 0.5f;  ///< Metres a second.
    static constexpr float kSpin = 20;       ///< Radians a second.

    void Start() override {
        Rigidbody& body = Require<Rigidbody>();
        body.SetVelocity(GetTransform().TransformDirection(velocity) + Random::InsideUnitSphere() * kScatter);
        body.SetAngularVelocity(Random::InsideUnitSphere() * kSpin);
    }

    void OnCollisionEnter(const Collision&) override { AudioLocator::Get().PlayOneShot(std::exchange(sound, nullptr)); }

    Vec3 velocity{2, 2, 0};  ///< Along its own axes.
    Ref<AudioClip> sound;
};

ENGINE_TYPE(Casing);

}  // namespace kit
