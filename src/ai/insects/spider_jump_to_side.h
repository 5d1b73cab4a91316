#pragma once

#include "ai/behaviour/builder.h"
#include "ai/insects/spider_animation.h"
#include "ai/insects/spider_data.h"
#include "engine/motion/tween.h"

namespace Quorvel::Skitterden {

/// Jumps in an arc past the target's face, to land as far behind as it was in front. Fails when a wall is in the way.
class SpiderJumpToSide final : public engine::bt::Action {
public:
    SpiderJumpToSide(engine::NavMeshAgent& navMeshAgent, engine::Animator& animator,
                     const Tidewrack::BT::ITargetData& targetData, const ISpiderOnFaceData& spiderOnFaceData);

private:
    void OnStart() override;
    void OnExit() override;
    engine::bt::NodeStatus OnUpdate() override;

    /// Finds the peak and the destination; false when there is no way.
    bool Plan();
    void TakeOff();
    /// Leaves the spider wherever it has got to.
    void Abandon();

    engine::Transform& transform;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Animator> animator;
    const Tidewrack::BT::ITargetData& targetData;
    const ISpiderOnFaceData& spiderOnFaceData;
    engine::Ref<IJumpEvent> jumpEvent;

    engine::Tween tween;    ///< Along the arc.
    engine::Tween landing;  ///< The pause after it.
    engine::Vec3 jumpPeakPosition;
    engine::Vec3 destination;
    bool hasTakenOff = false;
    bool isJumpDownCalled = false;
    std::optional<bool> isJumping;  ///< Unset without a jump; false once it has landed.
};

template <class B>
struct SpiderJumpToSideBuilderExtensions {
    B& JumpToSide(engine::NavMeshAgent& agent, engine::Animator& animator, const Tidewrack::BT::ITargetData& targetData,
                  const ISpiderOnFaceData& faceData, std::string name = "JumpToSide") {
        return Tidewrack::BT::AddNode<SpiderJumpToSide>(this, name, agent, animator, targetData, faceData);
    }
};

}  // namespace Quorvel::Skitterden
