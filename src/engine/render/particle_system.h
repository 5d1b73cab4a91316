#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/roster.h"
#include "engine/math/curve.h"
#include "engine/render/particle_sheet.h"
#include "engine/scene/object.h"

namespace engine {

/// A value that each particle draws for itself. In content: `[min, max]`, or one number.
struct Spread {
    float min = 0;
    float max = min;
};

struct Particle {
    Vec3 position;  ///< In the world, or in the system's own space if it is local.
    Vec3 velocity;
    Color color;
    float size = 0;
    float angle = 0;  ///< Degrees.
    float spin = 0;
    float age = 0;
    float lifetime = 0;
};

/// Emits and moves sprites. `Play`, `Stop` and `Clear` also reach the systems below it, so an effect of several
/// layers is handled through its root. Deactivating it clears it.
class ParticleSystem final : public Component, public Roster<ParticleSystem> {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts its run, unless it is still emitting.
    void Play();
    /// Ends the emitting; live particles finish.
    void Stop();
    void Clear();
    /// Adds particles to this system alone, at once, whether or not it is playing.
    void Emit(int count);

    bool PlaysOnCreate() const { return playOnCreate; }
    /// Seconds of one run.
    float Duration() const { return duration; }
    bool IsEmitting() const { return emitting; }
    /// It or a system below it is emitting or has live particles.
    bool IsPlaying() const;
    std::span<const Particle> Particles() const { return particles; }

    bool IsAdditive() const { return additive; }
    /// Takes it out of the cameras' pictures, for a widget that draws it by `AppendTo`. It becomes local.
    void ShowOnlyOnScreen() { onScreen = local = true; }
    bool IsOnScreen() const { return onScreen; }
    /// Adds triangles for `ParticleSheet`, in world space, in the plane of the unit vectors `right` and `up`. Those
    /// that would blind an `eye` fade away, unless it is local.
    void AppendTo(std::vector<FlatVertex>& vertices, Vec3 right = kRight, Vec3 up = kUp,
                  std::optional<Vec3> eye = {}) const;

    Event<> Stopped;  ///< `IsPlaying` has become false by the passing of time.

private:
    class Stepper;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void FindLayers();
    void Advance(float seconds);
    void EmitDue(float seconds);
    Particle Spawn() const;
    Vec3 DrawHeading() const;
    /// Calls `action` on this system and on the active ones below it.
    template <class F>
    void ForEachLayer(F action);

    bool playOnCreate = true;  ///< And whenever it is activated again. A layer goes by its parent's.
    bool loop = false;
    bool local = false;  ///< Its particles move, turn and scale with it.
    bool unscaled = false;
    float duration = 1;        ///< Seconds of one run.
    float rate = 0;            ///< Particles a second.
    int burst = 0;             ///< Particles at the start of each run.
    std::vector<Vec2> bursts;  ///< Later ones: (seconds, count).
    int maxParticles = 200;

    float radius = 0;   ///< They start within this of its position,
    Vec3 box;           ///< and within a box of this size.
    float angle = 180;  ///< Degrees from `direction` that they may head.
    Vec3 direction = kForward;
    bool flat = false;  ///< They head along its xy plane only.
    Spread lifetime{1};
    Spread speed{1};
    Spread size{0.2f};
    Spread rotation{0, 360};
    Spread spin;                ///< Degrees a second.
    std::vector<Color> colors;  ///< Each takes one of these.

    float gravity = 0;  ///< Downwards, in units a second squared.
    float drag = 0;     ///< Per second.
    Curve sizeOverLife{{{0, 1}}};
    Curve alphaOverLife{{{0.6f, 1}, {1, 0}}};
    std::optional<Color> endColor;
    ParticleSprite sprite = ParticleSprite::Soft;
    float stretch = 0;  ///< Seconds of its travel that a sprite is drawn out over.
    bool additive = false;

    std::vector<Ref<ParticleSystem>> below;
    std::vector<Particle> particles;
    float time = 0;
    float owed = 0;  ///< The fraction of a particle that `rate` has yet to emit.
    bool emitting = false;
    bool running = false;  ///< `Stopped` is still to come.
    bool onScreen = false;
};

}  // namespace engine
