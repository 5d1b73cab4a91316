/*
 * Passes animation parameters and states on to a list of animators, so that they stay in step.
 * Writes loop over the whole list and do nothing if it is empty, while reads take the first entry
 * to stand for the rest.
 */
#pragma once

#include "engine/motion/animator.h"

namespace Tidewrack {

/// Drives several animators as one. What is read comes from the first.
class MultiAnimator final : public engine::Component {
public:
    using Key = engine::AnimatorKey;

    static void Describe(engine::Type<MultiAnimator>& type);

    // Callers can change the list itself through this. Values set earlier are not repeated for an
    // animator added later, and a new first entry changes what the getters report.
    std::vector<engine::Ref<engine::Animator>>& Animators() { return animators; }

    // On an empty list, at throws std::out_of_range.
    float GetFloat(Key key) const { return animators.at(0)->GetFloat(key); }
    bool GetBool(Key key) const { return animators.at(0)->GetBool(key); }
    int GetInteger(Key key) const { return animators.at(0)->GetInteger(key); }

    void SetFloat(Key key, float value) {
        for (const auto& animator : animators) animator->SetFloat(key, value);
    }
    void SetFloat(Key key, float value, float damping, float deltaTime) {
        for (const auto& animator : animators) animator->SetFloat(key, value, damping, deltaTime);
    }
    void SetBool(Key key, bool value) { SetFloat(key, value); }
    void SetInteger(Key key, int value) { SetFloat(key, static_cast<float>(value)); }
    void SetTrigger(Key key) {
        for (const auto& animator : animators) animator->SetTrigger(key);
    }
    void ResetTrigger(Key key) {
        for (const auto& animator : animators) animator->ResetTrigger(key);
    }
    void Play(Key state) {
        for (const auto& animator : animators) animator->Play(state);
    }

private:
    std::vector<engine::Ref<engine::Animator>> animators;
};

}  // namespace Tidewrack
