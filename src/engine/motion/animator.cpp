/*
 * Runs layered state machines and turns their clips into poses. In each frame `Animators` ticks
 * the listed animators: `Advance` moves a layer through time, fires events and takes transitions,
 * then `Accumulate` sums the weighted offsets of current and fading states and `WritePose` lays
 * them over the rest pose. `Bind` keeps `layers` and `parts` in step with `bound`, as they share
 * indices. Events and state notices run game code that may change the state or the controller
 * midway, so layers are looked up again afterwards and `entries` reveals the change.
 */
#include "engine/motion/animator.h"

#include "engine/core/fault.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/object_path.h"

namespace engine {

ENGINE_TYPE(Animator);

namespace {

/// Bounds a frame's work when states lead to each other without taking any time.
constexpr int kMaxStretchesPerFrame = 64;
constexpr std::size_t kMaxFadingStates = 3;
/// A damped parameter covers 92 % of its way in the damping time.
constexpr float kDampingSharpness = 2.5f;
// Below 0, because events fire when later than this mark, and one at time 0 has to fire too.
constexpr float kBeforeStart = -1;
/// In place of a time: the look at the transitions that opens a frame, before any of it has passed.
constexpr float kFirstLook = kInfinity;

/// The next moment after `time` at which the state may be left, or its end.
float NextStop(const AnimatorState& state, float time) {
    float stop = 1;
    for (const AnimatorTransition& transition : state.transitions) {
        // Strictly later, so that a state standing at an exit moves on: with exits at 0.5 and 0.8,
        // time 0.5 gives 0.8.
        if (transition.exit && *transition.exit > time) stop = std::min(stop, *transition.exit);
    }
    return stop;
}

}  // namespace

/// Ticks the enabled animators, in the order in which they were enabled.
class Animators final : public Tracked {
public:
    Animators() { During(Phase::Animators).Add(this, &Animators::Tick); }

    std::vector<Ref<Animator>> list;

private:
    void Tick() {
        // By index, because a tick may enable another animator and so grow the list.
        for (std::size_t i = 0; i < list.size(); ++i) {
            Animator* animator = list[i];
            if (animator && animator->IsActiveAndEnabled()) Guard(animator, [&] { animator->Tick(); });
        }
        // Removal waits until the ticks are over, so no index shifts, and an animator switched off
        // and on again meanwhile keeps its place.
        for (Animator* animator : list) {
            if (animator) animator->listed = animator->IsActiveAndEnabled();
        }
        std::erase_if(list, [](const Animator* animator) { return !animator || !animator->listed; });
    }
};

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("receiver", &Animator::receiver)
        .Field("speed", &Animator::speed)
        .Field("unscaled", &Animator::unscaled);
}

void Animator::AfterLoad() {
    if (!controller) return;
    for (const AnimatorController::Part& part : controller->parts) {
        if (FindBelow(GetTransform(), part.name)) continue;
        throw std::invalid_argument(Format("{} moves \"{}\", which is not below it", controller->Path(), part.name));
    }
}

void Animator::OnEnable() {
    if (!std::exchange(listed, true)) Static<Animators>().list.push_back(this);
    Bind();
}

void Animator::SetController(Ref<AnimatorController> value) {
    controller = value;
    if (IsCreated()) Bind();
}

void Animator::Rewind() {
    const Ref<AnimatorController> playing = controller;
    // `Bind` ignores a controller that is already bound, so the way leads through none. Parameters
    // survive this.
    SetController(nullptr);
    SetController(playing);
}

void Animator::Bind() {
    if (controller == bound) return;
    if (bound) {
        // The old parts go back to rest while `bound` and `parts` still match; otherwise the new
        // controller would read a half-played pose as its rest.
        for (BoundPart& part : parts) part.offset = {};
        WritePose();
    }
    parts.clear();
    layers.clear();
    bound = controller;
    if (!bound) return;

    for (const AnimatorController::Part& part : bound->parts) {
        // A part that is not found still takes a slot, so that the indices agree with
        // `bound->parts`.
        BoundPart& found = parts.emplace_back(BoundPart{FindBelow(GetTransform(), part.name)});
        if (const Transform* rest = found.transform) {
            found.rest = {rest->LocalPosition(), rest->LocalRotation(), rest->LocalScale()};
        }
    }
    for (const AnimatorLayer& layer : bound->layers) {
        // The first state is entered without notices. The fresh number differs from earlier ones,
        // which lets `FireEvents` notice a rebinding.
        layers.push_back({.current = {&layer.states.front()}, .entries = ++entries});
        layers.back().fading.reserve(kMaxFadingStates);
    }
    for (const auto& [name, value] : bound->defaults) {
        if (std::ranges::count(parameters, AnimatorKey(name), &Parameter::key) == 0) SetFloat(name, value);
    }
}

// Adds the parameter at 0 when it is new. The reference holds until the next addition, which may
// move the vector's contents.
Animator::Parameter& Animator::Find(AnimatorKey key) {
    const auto found = std::ranges::find(parameters, key, &Parameter::key);
    return found == parameters.end() ? parameters.emplace_back(Parameter{key}) : *found;
}

float Animator::GetFloat(AnimatorKey key) const {
    const auto found = std::ranges::find(parameters, key, &Parameter::key);
    return found == parameters.end() ? 0 : found->value;
}

void Animator::SetFloat(AnimatorKey key, float value) {
    Find(key).value = value;
}

void Animator::SetFloat(AnimatorKey key, float value, float dampSeconds, float deltaSeconds) {
    float& current = Find(key).value;
    // With 0.2 s of damping, a 0.1 s frame covers 1 - exp(-1.25), about 71 %, of the way.
    current = dampSeconds > 0 ? Mix(current, value, Smoothing(kDampingSharpness / dampSeconds, deltaSeconds)) : value;
    if (std::abs(current - value) < 1e-5f) current = value;
}

void Animator::SetTrigger(AnimatorKey key) {
    Find(key) = {key, 1, true};
}

int Animator::GetLayerIndex(std::string_view name) const {
    if (!controller) return kAnyLayer;
    const auto found = std::ranges::find(controller->layers, name, &AnimatorLayer::name);
    return found == controller->layers.end() ? kAnyLayer : static_cast<int>(found - controller->layers.begin());
}

void Animator::CrossFade(AnimatorKey state, float seconds, int layer, float time) {
    Bind();
    for (int index = 0; index < std::ssize(layers); ++index) {
        if (layer != kAnyLayer && layer != index) continue;
        // With `kAnyLayer`, the first layer that has the state takes it and the later ones are
        // left alone.
        if (const int found = bound->layers[index].Find(state); found >= 0) {
            Enter(index, bound->layers[index].states[found], seconds, Clamp01(time));
            return;
        }
    }
    if (bound) Log::Warning("{} was asked for a state that {} does not have", Path(), bound->Path());
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < std::ssize(layers) && layers[layer].current.weight < 1;
}

bool Animator::IsInState(AnimatorKey state, int layer) const {
    return layer >= 0 && layer < std::ssize(layers) && AnimatorKey(layers[layer].current.state->name) == state;
}

void Animator::Tick() {
    const float seconds = (unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed;
    // The layer count is read anew each time, as events may swap the controller. With no time
    // passing, transitions wait and triggers stay set.
    for (int layer = 0; layer < std::ssize(layers) && seconds > 0; ++layer) Advance(layer, seconds);
    if (!posing || !bound || !IsActiveAndEnabled()) return;

    for (BoundPart& part : parts) part.offset = {};
    for (const LayerRun& run : layers) {
        for (const Playback& playback : run.fading) Accumulate(playback);
        Accumulate(run.current);
    }
    WritePose();
}

void Animator::Advance(int layer, float seconds) {
    // The frame is cut into stretches that end wherever the state may be left, so that a long one skips nothing.
    const AnimatorController* const playing = bound;
    // Passing `loops` as true keeps transitions with an exit time out of this look, since no exit
    // is later than infinity.
    if (!TakeFirst(layer, bound->layers[layer].fromAnyState, kFirstLook, /*loops=*/true)) {
        TakeFirst(layer, layers[layer].current.state->transitions, kFirstLook, /*loops=*/true);
    }
    for (int stretch = 0; stretch < kMaxStretchesPerFrame && seconds > 0 && bound == playing; ++stretch) {
        LayerRun& run = layers[layer];
        const AnimatorState& state = *run.current.state;
        const AnimationClip* clip = BlendOf(state).Leader();
        const bool loops = clip && clip->loop;
        // The wrap waits for the next stretch, so that events and exits at 1 are met first.
        if (loops && run.current.time >= 1) {
            run.current.time = 0;
            run.eventsFrom = kBeforeStart;
        }

        const float before = run.current.time;
        const float rate = RateOf(state, clip);
        const float stop = NextStop(state, before);
        // A rate of 0 reaches no stop, which keeps zero out of the divisor below. At rate 0.5 from
        // time 0.4, a 0.5 s frame meets an exit at 0.5 after 0.2 s and leaves 0.3 s for the next
        // stretch.
        const bool reachesStop = before < stop && before + rate * seconds >= stop;
        const float spent = reachesStop ? (stop - before) / rate : seconds;
        // Landing on the stop exactly, free of rounding, makes its transition due.
        run.current.time = reachesStop ? stop : std::min(before + rate * seconds, 1.0f);
        Fade(run, spent);
        seconds -= spent;

        if (clip && !FireEvents(layer, *clip)) return;
        if (!state.transitions.empty()) TakeFirst(layer, state.transitions, before, loops);
    }
}

bool Animator::FireEvents(int layer, const AnimationClip& clip) {
    const int entry = layers[layer].entries;
    const float to = layers[layer].current.time;
    // The mark moves before anything is sent. A span excludes its start and includes its end, so
    // an event on the border of two stretches fires once.
    const float from = std::exchange(layers[layer].eventsFrom, to);
    for (const AnimationEvent& event : clip.events) {
        if (event.time <= from || event.time > to) continue;
        Guard(this, [&] {
            if (GetObject().Send(event.operation, event.argument)) return;
            if (receiver && receiver->Send(event.operation, event.argument)) return;
            throw std::logic_error(Format("nothing takes the animation event \"{}\"", event.operation));
        });
        if (layer >= std::ssize(layers) || layers[layer].entries != entry) return false;
    }
    return true;
}

void Animator::Fade(LayerRun& run, float seconds) const {
    if (run.current.weight >= 1) return;
    const float left = 1 - run.current.weight;
    run.current.weight = std::min(run.current.weight + run.fadeRate * seconds, 1.0f);
    if (run.current.weight >= 1) run.fading.clear();
    for (Playback& playback : run.fading) {
        const AnimationClip* clip = BlendOf(*playback.state).Leader();
        playback.time += RateOf(*playback.state, clip) * seconds;
        playback.time = clip && clip->loop ? Repeat(playback.time, 1) : Clamp01(playback.time);
        // The others shrink in proportion as the current weight grows: going from 0.2 to 0.6
        // halves them, say from 0.8 to 0.4, and the sum stays 1.
        playback.weight *= (1 - run.current.weight) / left;
    }
}

// A looping state can use an exit just in the stretch that crosses it; in other states a passed
// exit stays due until its conditions hold.
bool Animator::TakeFirst(int layer, const std::vector<AnimatorTransition>& transitions, float timeBefore, bool loops) {
    const Playback& current = layers[layer].current;
    for (const AnimatorTransition& transition : transitions) {
        // Those without an exit time are tried once a frame.
        const bool due = transition.exit ? *transition.exit <= current.time && (!loops || *transition.exit > timeBefore)
                                         : timeBefore == kFirstLook;
        const auto holds = [&](const AnimatorCondition& each) { return each.HoldsFor(GetFloat(each.parameter)); };
        if (!due || !std::ranges::all_of(transition.when, holds)) continue;

        bool triggered = false;
        for (const AnimatorCondition& condition : transition.when) {
            Parameter& parameter = Find(condition.parameter);
            if (parameter.isTrigger) triggered |= std::exchange(parameter.value, 0) != 0;
        }
        const AnimatorState& target = bound->layers[layer].states[transition.target];
        // A condition that goes on holding must not begin the state anew every frame.
        if (&target == current.state && !triggered && !transition.exit) continue;
        Enter(layer, target, transition.fade, 0);
        return true;
    }
    return false;
}

void Animator::Enter(int layer, const AnimatorState& state, float fadeSeconds, float time) {
    LayerRun& run = layers[layer];
    // Copied, because `run.current` is overwritten before the old state gets its exit notice. Its
    // weight goes along, so a fade cut short blends on from where it was.
    const Playback left = run.current;
    if (fadeSeconds <= 0) run.fading.clear();
    if (run.fading.size() == kMaxFadingStates) run.fading.erase(run.fading.begin());
    if (fadeSeconds > 0) run.fading.push_back(left);
    run.current = {&state, time, fadeSeconds > 0 ? 0.0f : 1.0f};
    run.fadeRate = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
    // Starting at 0.5 skips events up to and including 0.5; starting at 0 lets one at 0 fire.
    run.eventsFrom = time > 0 ? time : kBeforeStart;
    run.entries = ++entries;

    // Last, because a notice may enter another state or rebind, after which `run` must not be
    // used.
    Notify(*left.state, &StateBehaviour::OnStateExit);
    Notify(state, &StateBehaviour::OnStateEnter);
}

void Animator::Notify(const AnimatorState& state, void (StateBehaviour::*notice)(Animator&)) {
    for (const StateBehaviour* original : state.behaviours) {
        // Each animator has its own copy of a behaviour, made at the first notice and found again
        // by the original's address.
        auto own = std::ranges::find(behaviours, original, [](const auto& pair) { return pair.first; });
        if (own == behaviours.end()) {
            const TypeInfo& type = *Ref(original)->GetType();
            Entity* copy = type.create();
            own = behaviours.emplace(own, original, static_cast<StateBehaviour*>(copy));
            type.Copy(static_cast<const Entity*>(original), copy, {});
        }
        // The pointer is taken beforehand, since a nested notice may grow `behaviours` and
        // invalidate `own`.
        Guard(this, [&, behaviour = own->second.get()] { (behaviour->*notice)(*this); });
    }
}

const AnimationClip* Animator::Blend::Leader() const {
    // The larger share leads, `high` at an even split; a side without a clip leaves it to the
    // other.
    return (t >= 0.5f && high->clip) || !low->clip ? high->clip : low->clip;
}

Animator::Blend Animator::BlendOf(const AnimatorState& state) const {
    const AnimatorMotion* low = &state.motions.front();
    if (state.motions.size() == 1) return {low, low, 0};
    const float value = GetFloat(state.blend);
    while (low + 1 != &state.motions.back() && low[1].at <= value) ++low;
    // With motions at 0, 2 and 6, a value of 3 lies between 2 and 6 at t = 0.25; a value of 9 is
    // clamped to t = 1.
    return {low, low + 1, InverseLerp(low->at, low[1].at, value)};
}

float Animator::RateOf(const AnimatorState& state, const AnimationClip* clip) const {
    const float factor = state.speedParameter.IsSet() ? GetFloat(state.speedParameter) : 1;
    // A 2 s clip at speed 1 and factor 3 runs 1.5 lengths a second; without a clip the length
    // counts as 1 s. The floor of 0 keeps time from running backwards.
    return std::max(state.speed * factor / (clip ? clip->seconds : 1), 0.0f);
}

void Animator::Accumulate(const Playback& playback) {
    const Blend blend = BlendOf(*playback.state);
    for (const auto& [motion, share] : {std::pair(blend.low, 1 - blend.t), std::pair(blend.high, blend.t)}) {
        const float weight = share * playback.weight;
        if (!motion->clip || weight <= 0) continue;
        // The slots follow the tracks' parts in order, so the pointer must step once for each
        // part.
        const int* slot = motion->slots.data();
        for (const AnimationTrack& track : motion->clip->tracks) {
            const PoseOffset sample = track.Sample(playback.time);
            for (std::size_t i = 0; i < track.parts.size(); ++i) parts[*slot++].offset.Add(sample, weight);
        }
    }
}

void Animator::WritePose() {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& [transform, rest, offset] = parts[i];
        if (!transform) continue;
        // A channel whose flag is off is not written, so values set elsewhere stay.
        if (bound->parts[i].moves) transform->SetLocalPosition(rest.position + offset.position);
        if (bound->parts[i].turns) transform->SetLocalRotation(rest.rotation * offset.rotation);
        if (bound->parts[i].scales) transform->SetLocalScale(rest.scale * offset.scale);
    }
}

}  // namespace engine
