#pragma once

#include "ai/behaviour/builder.h"
#include "ai/insects/spider_animation.h"
#include "ai/insects/spider_on_face_manager.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"

namespace Quorvel::Skitterden {

/// Leaps onto the face of someone in sight, crawls there for a moment and jumps down in front of them. It does no
/// harm. However it ends, a living spider is back on the mesh with its colliders, and the face has its place again.
class SpiderAttack final : public Tidewrack::NavMeshAction {
public:
    enum class State { Start, Jumping, OnFace, Release, Releasing, Released };

    SpiderAttack(CharacterDetector& characterDetector, engine::NavMeshAgent& navMeshAgent, engine::Animator& animator,
                 float arriveDistance, bool shouldStopOnEnd);

private:
    void OnStart() override;
    void OnExit() override;
    engine::bt::NodeStatus OnUpdate() override;

    engine::bt::NodeStatus Leap();
    void Crawl();
    void PrepareRelease();
    void TakeOff();
    /// Puts it on the floor at once, if it is anywhere else.
    void CutShort();
    void Land();
    /// Ends all that ties it to the face, but for its parent.
    void LetGo();
    /// In front of the target, short of any wall.
    engine::Vec3 FindGroundPoint() const;
    void SetCollidersEnabled(bool value);

    engine::Ref<CharacterDetector> characterDetector;
    engine::Ref<engine::Animator> animator;
    engine::Ref<CharacterHealth> spiderHealth;
    engine::Ref<IJumpEvent> jumpEvent;
    engine::Transform& transform;
    std::vector<engine::Ref<engine::Collider>> colliders;

    engine::Ref<Tidewrack::Character> target;
    State currentState = State::Start;
    std::optional<float> timeRelease;
    FaceSlot positionTransform;
    engine::Vec3 groundPoint;
    engine::Tween turn;
    engine::Tween move;
};

template <class B>
struct SpiderAttackBuilderExtensions {
    B& SpiderAttack(CharacterDetector& detector, engine::NavMeshAgent& agent, engine::Animator& animator,
                    float arriveDistance, bool stopOnEnd, std::string name = "SpiderAttack") {
        return Tidewrack::BT::AddNode<Skitterden::SpiderAttack>(this, name, detector, agent, animator, arriveDistance,
                                                                stopOnEnd);
    }
};

}  // namespace Quorvel::Skitterden
