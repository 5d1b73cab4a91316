#pragma once

#include "engine/scene/component.h"

namespace Quorvel {

/// Takes its object away some time after each enabling.
class AutoDestructor final : public engine::Component {
public:
    enum class DestroyMethod { Disable, PutToPool, Destroy };

    static void Describe(engine::Type<AutoDestructor>& type);

private:
    void OnEnable() override { Run(RemoveLater()); }
    engine::Routine RemoveLater();

    float timeDestroy = 1.5f;  ///< Seconds of scaled time.
    DestroyMethod destroyMethod = DestroyMethod::Disable;
};

/// Returns its object to the pool when the particle effect on it has ended.
class AutoDestructorFX final : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace Quorvel
