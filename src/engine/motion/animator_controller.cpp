/*
 * Turns the loaded description of an animator controller into linked data. The Describe methods
 * bind document keys to members, and the condition codec parses one condition from a string.
 * AfterLoad then resolves the names: transitions get the index of their target state, and motions
 * get their clip and a slot for each part it animates. All layers share one `parts` list, which
 * grows as Link meets new names.
 */
#include "engine/motion/animator_controller.h"

#include <charconv>

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(AnimatorController);

namespace {

void LinkTransitions(std::vector<AnimatorTransition>& transitions, const AnimatorLayer& layer) {
    for (AnimatorTransition& transition : transitions) {
        transition.target = layer.Find(transition.to);
        if (transition.target < 0) throw std::invalid_argument(Format("there is no state \"{}\"", transition.to));
        // With neither a condition nor an exit, nothing would hold the transition back, so it
        // waits for the whole clip.
        if (transition.when.empty() && !transition.exit) transition.exit = 1;
    }
}

}  // namespace

bool AnimatorCondition::HoldsFor(float value) const {
    switch (test) {
        case Test::Equal: return value == threshold;
        case Test::Unequal: return value != threshold;
        case Test::Greater: return value > threshold;
        case Test::Less: return value < threshold;
    }
    return false;
}

void Codec<AnimatorCondition>::Read(const Data& data, AnimatorCondition& condition, Object*) {
    using Test = AnimatorCondition::Test;
    const std::string_view text = data.Text();
    // A bare name keeps the default test, unequal to 0, so "Jump" holds for 1 and "!Jump" holds
    // only for 0.
    condition = text.starts_with('!') ? AnimatorCondition{text.substr(1), Test::Equal} : AnimatorCondition{text};

    // The spaces belong to the sign: "Speed>2" matches none of these and is taken whole as a
    // parameter name.
    const std::pair<std::string_view, Test> signs[] = {
        {" == ", Test::Equal}, {" > ", Test::Greater}, {" < ", Test::Less}};
    for (const auto& [sign, test] : signs) {
        const std::size_t at = text.find(sign);
        if (at == text.npos) continue;
        condition = {text.substr(0, at), test};
        // In "Speed > 0.1" the sign is found at 5, so the number is read from 8. It must reach the
        // end of the text, so "2x" fails.
        const auto [end, error] = std::from_chars(text.data() + at + sign.size(), text.end(), condition.threshold);
        if (error != std::errc() || end != text.end()) data.Fail("expected a number after the sign");
    }
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Required("to", &AnimatorTransition::to)
        .Field("when", &AnimatorTransition::when)
        .Field("exit", &AnimatorTransition::exit)
        .Field("fade", &AnimatorTransition::fade);
}

void AnimatorMotion::Describe(Type<AnimatorMotion>& type) {
    // The key "clip" fills only the name; Link finds the clip itself later.
    type.Field("clip", &AnimatorMotion::clipName).Required("at", &AnimatorMotion::at);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Required("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clipName)
        .Field("blend", &AnimatorState::blend)
        .Field("motions", &AnimatorState::motions)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("transitions", &AnimatorState::transitions)
        .Field("behaviours", &AnimatorState::behaviours);
}

void AnimatorLayer::Describe(Type<AnimatorLayer>& type) {
    type.Field("name", &AnimatorLayer::name)
        .Required("states", &AnimatorLayer::states)
        .Field("fromAnyState", &AnimatorLayer::fromAnyState);
}

int AnimatorLayer::Find(AnimatorKey state) const {
    // Compares hashes, not text. Of two states with the same name, the first is found.
    const auto found =
        std::ranges::find(states, state, [](const AnimatorState& each) { return AnimatorKey(each.name); });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("defaults", &AnimatorController::defaults)
        .Field("clips", &AnimatorController::clips)
        .Field("replacedClips", &AnimatorController::replacedClips)
        .Required("layers", &AnimatorController::layers);
}

void AnimatorController::AfterLoad() {
    // Has to come before any Link, which copies the pointer out of `clips`. A replacement under a
    // known name takes its place, and one under a new name is added.
    for (const auto& [name, clip] : replacedClips) clips[name] = clip;
    for (AnimatorLayer& layer : layers) {
        if (layer.states.empty()) throw std::invalid_argument("a layer needs a state");
        LinkTransitions(layer.fromAnyState, layer);
        for (AnimatorState& state : layer.states) {
            LinkTransitions(state.transitions, layer);
            // The short form becomes one motion at 0, so after loading each state has at least
            // one. `clipName` is not used when motions are given.
            if (state.motions.empty()) state.motions.push_back({state.clipName});
            std::ranges::stable_sort(state.motions, {}, &AnimatorMotion::at);
            for (AnimatorMotion& motion : state.motions) Link(motion);
        }
    }
}

void AnimatorController::Link(AnimatorMotion& motion) {
    if (motion.clipName.empty()) return;
    const auto named = clips.find(motion.clipName);
    if (named == clips.end()) throw std::invalid_argument(Format("there is no clip \"{}\"", motion.clipName));
    motion.clip = named->second;
    if (!motion.clip) return;

    for (const AnimationTrack& track : motion.clip->tracks) {
        for (const std::string& name : track.parts) {
            // For a new name the search stops at the size of the list, which is the index
            // emplace_back then fills: with two parts known, the next gets slot 2.
            const auto slot = std::ranges::find(parts, name, &Part::name) - parts.begin();
            Part& part = slot < std::ssize(parts) ? parts[slot] : parts.emplace_back(Part{name});
            part.moves |= !track.position.empty();
            part.turns |= !track.rotation.empty();
            part.scales |= !track.scale.empty();
            // Repeats are kept, so that slots match a walk over the tracks: parts A, B and then A
            // again give 0, 1, 0.
            motion.slots.push_back(static_cast<int>(slot));
        }
    }
}

}  // namespace engine
