/*
 * Runs one spider from its creation to its death. Creation fills a blackboard and builds two
 * behaviour trees, and Update ticks the one that `isMad` selects, then feeds the animator from the
 * motion of the agent and the turning of the body. Death undoes what a tree may have left half
 * done, such as a parent or a reserved place, and slides the body to a point on the mesh.
 */
#include "ai/insects/spider.h"

#include "ai/insects/spider_animation.h"
#include "engine/core/time.h"
#include "engine/motion/transform_tweens.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/describe.h"
#include "gameplay/flow/nav_mesh_utils.h"

namespace Quorvel::Skitterden {

using namespace engine;
using namespace Tidewrack;
using namespace SpiderParameter;

constexpr float kMaxDistance = 15;
constexpr float kHopSeconds = 0.6f;
constexpr float kMadCooldown = 3;
constexpr float kSlideSeconds = 0.3f;

ENGINE_TYPE(Spider);

void Spider::Describe(Type<Spider>& type) {
    type.Base<Character>()
        .Required("humanList", &Spider::humanList)
        .Found("navMeshAgent", &Spider::navMeshAgent)
        .Found("interactor", &Spider::interactor, Where::Children)
        .Found("aiPositionHandler", &Spider::aiPositionHandler)
        .Found("characterDetector", &Spider::characterDetector, Where::Children)
        .Field("dampLocomotion", &Spider::dampLocomotion)
        .Required("jumpAnimation", &Spider::jumpAnimation)
        .Field("jumpHeight", &Spider::jumpHeight)
        .Found("outline", &Spider::outline)
        .Field("isMad", &Spider::isMad)
        .Field("canJump", &Spider::canJump);
}

void Spider::OnCreate() {
    GetCharacterHealth().OnDie.Add(this, &Spider::OnDie);
    data.SetCharacterHealth(&GetCharacterHealth());
    data.SetTargets(humanList);
    data.SetMaxDistance(kMaxDistance);
    data.SetOwner(this);
    normalTree = BuildNormalTree();
    crazyTree = BuildCrazyTree();
}

// The mood is read afresh at each call, so SetMad takes effect at the next update, and the tree
// left behind is reset once before the other is ticked.
void Spider::Update() {
    // A leap that the other tree has begun would never finish.
    if (std::exchange(wasMad, isMad) != isMad) (isMad ? normalTree : crazyTree).Reset();
    // A box takes a spider in some time after it has asked, when the frenzy may be past the step that gets it out.
    const bool isHeld = isMad && Body().IsInteracting();
    // Only the change from free to held resets the tree; a reset in every held frame would keep it
    // at its first step.
    if (!std::exchange(wasHeld, isHeld) && isHeld) crazyTree.Reset();
    // A run that ends between reserving a place on a face and leaping must not keep it.
    if ((isMad ? crazyTree : normalTree).Tick() != bt::NodeStatus::Continue) data.PositionTransform().GiveBack();
    FeedAnimator();
}

void Spider::FeedAnimator() {
    const Quat rotation = GetTransform().Rotation();
    const float turn = Angle(std::exchange(lastRotation, rotation), rotation);
    // The larger of squared speed and turning wins, so turning on the spot also counts as
    // movement: standing still with a turn of 9 gives 9 / 180 = 0.05.
    const float movement = std::max(SqrLength(navMeshAgent->Velocity()), turn / 180);
    Animator()->SetFloat(kMovement, movement, dampLocomotion, Time::Delta());
}

float Spider::Jump() {
    // With hopping switched off the caller gets no time to wait, and the animator is left alone.
    if (!canJump) return 0;
    TweenPosition(Animator()->GetTransform(), Axis::Y, jumpHeight, kHopSeconds, Space::Local)
        .Ease(jumpAnimation)
        .OnStart(this, [this] { Animator()->SetBool(kJump, true); })
        .OnComplete(this, [this] { Animator()->SetBool(kJump, false); });
    return kHopSeconds;
}

bool Spider::IsMadInCooldown() const {
    return Time::Now() - lastMadTime < kMadCooldown;
}

void Spider::SetMovementBoost(float movementBoost) {
    // Boosts compound, so a boost is undone by its inverse: 0.5 and then 2 gives the old speed
    // again.
    navMeshAgent->SetSpeed(navMeshAgent->Speed() * movementBoost);
}

void Spider::OnDie(const CharacterHealth::DieArgs& death) {
    Animator()->SetTrigger(kDie);
    SetEnabled(false);
    navMeshAgent->SetStopped(true);
    navMeshAgent->SetEnabled(false);
    navMeshAgent->SetSpeed(0);  // A ride that ends enables the agent of its rider, dead or alive.
    // It may die as the child of a face, which would carry the body along.
    GetTransform().SetParent(nullptr);
    for (Collider* collider : GetAll<Collider>()) Destroy(Ref<Component>(collider));
    // A place reserved for a leap would otherwise stay taken after the death.
    data.PositionTransform().GiveBack();
    if (outline) outline->SetEnabled(false);
    SlideAway(death.hit.direction);
}

void Spider::SlideAway(std::optional<Vec3> direction) {
    Transform& transform = GetTransform();
    // A leap or turn still running would fight the two tweens started below.
    KillTweens(transform);
    const Vec3 point = NavMeshUtils::ClosestOnNavMesh(transform.Position() + direction.value_or(Vec3(0)));
    // It ends up facing against the hit, or keeps its heading if the hit has no direction. Only
    // the yaw is used, so the body lies level.
    const float yaw = EulerAngles(LookRotation(direction ? -*direction : transform.Forward())).y;
    TweenPosition(transform, point, kSlideSeconds);
    TweenRotation(transform, Euler(0, yaw, 0), kSlideSeconds);
}

}  // namespace Quorvel::Skitterden
