#pragma once

#include "engine/motion/animator.h"

namespace Quorvel::Skitterden {

/// The parameters of a spider's animator.
namespace SpiderParameter {
inline constexpr engine::AnimatorKey kMovement("Movement");
inline constexpr engine::AnimatorKey kJump("Jump");
inline constexpr engine::AnimatorKey kFall("Fall");
inline constexpr engine::AnimatorKey kCrawling("Crawling");
inline constexpr engine::AnimatorKey kDie("Die");
}  // namespace SpiderParameter

/// The moments of a jump animation.
class IJumpEvent {
public:
    virtual engine::Event<>& Jumped() = 0;
    virtual engine::Event<>& Landed() = 0;

protected:
    ~IJumpEvent() = default;
};

/// Receives the jump's animation events, on the animator's object.
class SpiderAnimationListener final : public engine::Component, public IJumpEvent {
public:
    static void Describe(engine::Type<SpiderAnimationListener>& type);

    engine::Event<>& Jumped() override { return jumped; }
    engine::Event<>& Landed() override { return landed; }
    void OnJump() { jumped.Raise(); }
    void OnLanded() { landed.Raise(); }

private:
    engine::Event<> jumped;
    engine::Event<> landed;
};

/// Reports the take-off again as its state is left, so that it cannot be missed.
class EnsureJumpAnimationIsCalled final : public engine::StateBehaviour {
public:
    void OnStateExit(engine::Animator& animator) override;
    void JumpEvent() { isJumped = true; }

private:
    bool isJumped = false;  ///< Not read.
};

}  // namespace Quorvel::Skitterden
