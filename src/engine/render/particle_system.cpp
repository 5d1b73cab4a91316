/*
 * Runs particle effects from emission to triangles. One shared `Stepper` advances the enabled
 * systems in the effects phase, and then tells those that have run dry. A step moves and ages the
 * live particles, drops the expired ones and turns the elapsed time into new ones. `Play`, `Stop`
 * and `Clear` pass through `ForEachLayer` to the systems below, while `Emit` and the stepping
 * concern one system alone. `AppendTo` only reads the particles, so it can be called for several
 * views.
 */
#include "engine/render/particle_system.h"

#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

// A particle's distance from the eye, in its own radii.
constexpr float kWholeBeyond = 5;
constexpr float kGoneWithin = 2;

constexpr float kLongestPull = 0.6f;  ///< Metres towards the eye; much more would bring a particle through a wall.

float Draw(Spread spread) {
    return Random::Range(spread.min, spread.max);
}

}  // namespace

template <>
struct Codec<Spread> {
    static void Read(const Data& data, Spread& value, Object*) {
        const Vec2 ends = ReadAs<Vec2>(data);
        value = {ends.x, ends.y};
    }
};

class ParticleSystem::Stepper final : public Tracked {
public:
    Stepper() { During(Phase::Effects).Add(this, &Stepper::Step); }

private:
    void Step() {
        // All systems advance before any is tested, because `IsPlaying` also looks at the layers
        // below.
        for (ParticleSystem* system : All()) system->Advance(system->unscaled ? Time::UnscaledDelta() : Time::Delta());

        // Handlers switch systems on and off, which reorders the roster.
        finished.clear();
        for (ParticleSystem* system : All()) {
            if (system->running && !system->IsPlaying()) finished.push_back(system);
        }
        for (ParticleSystem* system : finished) {
            // An earlier handler may have destroyed this system or started it again, hence the
            // second test. `running` is cleared before the event is raised, so a handler that
            // calls `Play` sets it anew and gets another `Stopped` later.
            if (system && !system->IsPlaying() && std::exchange(system->running, false)) system->Stopped.Raise();
        }
    }

    std::vector<Ref<ParticleSystem>> finished;
};

ENGINE_TYPE(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Field("playOnCreate", &Self::playOnCreate)
        .Field("loop", &Self::loop)
        .Field("local", &Self::local)
        .Field("unscaled", &Self::unscaled)
        .Field("duration", &Self::duration)
        .Field("rate", &Self::rate)
        .Field("burst", &Self::burst)
        .Field("bursts", &Self::bursts)
        .Field("maxParticles", &Self::maxParticles)
        .Field("radius", &Self::radius)
        .Field("box", &Self::box)
        .Field("angle", &Self::angle)
        .Field("direction", &Self::direction)
        .Field("flat", &Self::flat)
        .Field("lifetime", &Self::lifetime)
        .Field("speed", &Self::speed)
        .Field("size", &Self::size)
        .Field("rotation", &Self::rotation)
        .Field("spin", &Self::spin)
        .Field("colors", &Self::colors)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("alphaOverLife", &Self::alphaOverLife)
        .Field("endColor", &Self::endColor)
        .Field("sprite", &Self::sprite)
        .Field("stretch", &Self::stretch)
        .Field("additive", &Self::additive)
        .Operation("Play", &Self::Play)
        .Operation("Stop", &Self::Stop)
        .Operation("Clear", &Self::Clear)
        .Operation("Emit", &Self::Emit);
}

void ParticleSystem::OnCreate() {
    Static<Stepper>();
    FindLayers();
}

void ParticleSystem::FindLayers() {
    below.clear();
    // Inactive systems are listed too, since they may be activated later; `ForEachLayer` tests
    // that at each call.
    for (ParticleSystem* system : GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        if (system != this) below.push_back(system);
    }
}

void ParticleSystem::OnEnable() {
    Join();
    const Transform* parent = GetTransform().Parent();
    // Only the direct parent counts. With a plain object in between, a system starts by itself,
    // though it still obeys the root's calls.
    const bool isLayer = parent && parent->Get<ParticleSystem>();
    if (playOnCreate && !isLayer) Play();
}

void ParticleSystem::OnDisable() {
    Leave();
    particles.clear();
    // Clearing `running` means that switching a system off raises no `Stopped`.
    emitting = running = false;
}

template <class F>
void ParticleSystem::ForEachLayer(F action) {
    if (!GetObject().IsActiveInHierarchy()) return;
    if (!IsCreated()) FindLayers();  // An object created earlier in the same scene is calling.
    action(*this);
    for (ParticleSystem* layer : below) {
        if (layer && layer->IsEnabled() && layer->GetObject().IsActiveInHierarchy()) action(*layer);
    }
}

void ParticleSystem::Play() {
    ForEachLayer([](ParticleSystem& layer) {
        // Each layer is judged by itself: one that still emits goes on undisturbed, while those
        // that have ended start over.
        if (layer.emitting) return;
        layer.emitting = layer.running = true;
        layer.time = layer.owed = 0;
    });
}

void ParticleSystem::Stop() {
    ForEachLayer([](ParticleSystem& layer) { layer.emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachLayer([](ParticleSystem& layer) { layer.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (!GetObject().IsActiveInHierarchy()) return;
    // Set even if nothing is added, so `Emit(0)` on an idle system still leads to `Stopped`.
    // Particles beyond `maxParticles` are dropped, not put off.
    running = true;
    for (int i = 0; i < count && std::ssize(particles) < maxParticles; ++i) particles.push_back(Spawn());
}

bool ParticleSystem::IsPlaying() const {
    const auto busy = [](const ParticleSystem* layer) {
        return layer && (layer->emitting || !layer->particles.empty());
    };
    return busy(this) || std::ranges::any_of(below, busy);
}

void ParticleSystem::Advance(float seconds) {
    // While time stands still nothing moves or is emitted.
    if (seconds <= 0 || (!emitting && particles.empty())) return;
    // Particles in the world need the system's scale here; local ones get it from the transform
    // when drawn.
    const float fall = gravity * seconds * (local ? 1 : std::abs(GetTransform().WorldScale().y));
    const float kept = 1 - Smoothing(drag, seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - kUp * fall;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Expired particles go before new ones come, which frees their places under `maxParticles`.
    // The new ones first move in the next step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
    // A step covers the times from `from` up to but not including `time`, so a later burst at 0.5
    // fires once, in the step from 0.48 to 0.52. Exactly 0 marks the start of a run.
    const float from = std::exchange(time, time + seconds);
    if (from == 0) Emit(burst);
    for (const Vec2& later : bursts) {
        if (later.x >= from && later.x < time) Emit(static_cast<int>(later.y));
    }
    // A last run pays only up to its end: with a duration of 1, a step from 0.98 to 1.03 counts as
    // 0.02 seconds.
    owed += rate * (loop ? seconds : std::min(time, duration) - from);
    // At a rate of 30, steps of 0.05 seconds owe 1.5 each: the first emits one and keeps 0.5, the
    // next emits two.
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    if (time < duration) return;
    // A loop starts again from exactly 0, without the overshoot, or its `burst` would not fire.
    time = 0;
    emitting = loop;
}

Vec3 ParticleSystem::DrawHeading() const {
    if (flat) {
        const float turn = std::atan2(direction.y, direction.x) + Radians(Random::Range(-angle, angle));
        return {std::cos(turn), std::sin(turn), 0};
    }
    // Drawing the cosine evenly, not the angle, spreads headings evenly over the cap of a sphere.
    // An angle of 60 draws from 0.5 to 1, and 180 from -1 to 1, the whole sphere.
    const float along = Random::Range(std::cos(Radians(angle)), 1.0f);
    const float around = Random::Range(0.0f, 2 * kPi);
    const float aside = std::sqrt(std::max(0.0f, 1 - Square(along)));
    return FromToRotation(kForward, direction) * Vec3(std::cos(around) * aside, std::sin(around) * aside, along);
}

Particle ParticleSystem::Spawn() const {
    Particle particle;
    particle.position = Random::InsideUnitSphere() * radius;
    for (int axis = 0; axis < 3; ++axis) particle.position[axis] += box[axis] * (Random::Value() - 0.5f);
    particle.velocity = DrawHeading();
    particle.velocity *= Draw(speed);
    if (!colors.empty()) particle.color = colors[Random::Range(0, static_cast<int>(colors.size()))];
    particle.size = Draw(size);
    particle.angle = Draw(rotation);
    particle.spin = Draw(spin);
    particle.lifetime = Draw(lifetime);
    // Placed in the world once, at birth, such particles stay behind when the system moves. The 0
    // keeps its position out of the velocity.
    if (!local) {
        particle.position = GetTransform().TransformPoint(particle.position);
        particle.velocity = GetTransform().LocalToWorld() * Vec4(particle.velocity, 0);
        particle.size *= std::abs(GetTransform().WorldScale().y);
    }
    return particle;
}

void ParticleSystem::AppendTo(std::vector<FlatVertex>& vertices, Vec3 right, Vec3 up, std::optional<Vec3> eye) const {
    const Mat4 toWorld = local ? GetTransform().LocalToWorld() : Mat4(1);
    // For particles in the world this is 1, as their size was scaled when they were spawned.
    const float scale = Length(Vec3(toWorld[1]));
    for (const Particle& particle : particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        Color color = Mix(particle.color, endColor.value_or(particle.color), life);
        color.a *= alphaOverLife.Evaluate(life);

        const Vec3 travel = toWorld * Vec4(particle.velocity * stretch, 0);
        // Only travel within the picture's plane draws a sprite out; what goes towards or away
        // from the viewer adds nothing.
        const Vec2 streak{Dot(travel, right), Dot(travel, up)};
        // A stretched sprite points along its travel and ignores its own angle.
        const float turn = stretch > 0 ? std::atan2(streak.y, streak.x) : Radians(particle.angle);
        const float half = particle.size * sizeOverLife.Evaluate(life) * scale / 2;
        Vec3 center = toWorld * Vec4(particle.position, 1);
        float nearness = 1;
        if (eye && !local) {
            const float distance = Distance(*eye, center);
            // With a `half` of 0.5 it is gone within 1 of the eye, whole beyond 2.5, and at half
            // its alpha at 1.75.
            color.a *= InverseLerp(half * kGoneWithin, half * kWholeBeyond, distance);
            // Drawn nearer and as much smaller, it looks the same, but the floor does not slice it off.
            if (distance > half) nearness = 1 - std::min(half, kLongestPull) / distance;
            center = Mix(*eye, center, nearness);
        }
        // The streak lengthens the sprite along its turned x axis only, by half its length at
        // either end.
        AppendSprite(vertices, sprite, center,
                     (right * std::cos(turn) + up * std::sin(turn)) * (half + Length(streak) / 2) * nearness,
                     (up * std::cos(turn) - right * std::sin(turn)) * half * nearness, color);
    }
}

}  // namespace engine
