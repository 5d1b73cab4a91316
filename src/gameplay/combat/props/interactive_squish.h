#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/render/material.h"

/// Flattens the model on its object while something presses on its 2D trigger.
class InteractiveSquish final : public engine::Component, public engine::TriggerListener2D {
public:
    static void Describe(engine::Type<InteractiveSquish>& type);

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    float squishSpeed = 5;
    bool staySquished = true;     ///< Otherwise only the first touch counts.
    float squishDuration = 0.1f;  ///< Seconds that a touch lasts.

    engine::Ref<engine::Material> mat;
    float currentSquish = 0;
    float lastTriggerStayTime = -engine::kInfinity;
};
