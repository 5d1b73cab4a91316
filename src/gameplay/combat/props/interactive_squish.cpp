/*
 * Presses a model flat through a material value between 0 and 1. The trigger callbacks only note
 * the time of the last touch; Update compares it with the clock, picks a goal and eases the value
 * towards it.
 */
#include "gameplay/combat/props/interactive_squish.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(InteractiveSquish);

// Both goals lie beyond the value's range, so that it gets all the way to its ends.
constexpr float kPressedGoal = 1.1f;
constexpr float kReleasedGoal = -0.1f;

void InteractiveSquish::Describe(Type<InteractiveSquish>& type) {
    type.Field("squishSpeed", &InteractiveSquish::squishSpeed)
        .Field("staySquished", &InteractiveSquish::staySquished)
        .Field("squishDuration", &InteractiveSquish::squishDuration);
}

void InteractiveSquish::Start() {
    mat = Require<MeshRenderer>().GetMaterial();
}

void InteractiveSquish::Update() {
    const float goal = Time::Now() <= lastTriggerStayTime + squishDuration ? kPressedGoal : kReleasedGoal;
    // Easing alone never arrives at its goal. With a step of 5 * 0.02 = 0.1, a value of 0.95 moves
    // to 0.965 and later passes 1, where the clamp holds it exactly.
    const float squish = Clamp01(Lerp(currentSquish, goal, squishSpeed * Time::Delta()));
    // Once the value rests at an end, the material is no longer written to.
    if (std::exchange(currentSquish, squish) != squish) mat->SetFloat(Material::kSquish, squish);
}

void InteractiveSquish::OnTriggerEnter2D(Collider2D&) {
    lastTriggerStayTime = Time::Now();
}

void InteractiveSquish::OnTriggerStay2D(Collider2D&) {
    if (staySquished) lastTriggerStayTime = Time::Now();
}
