/*
 * Gives behaviour trees their fluent vocabulary: mixin templates whose verbs create nodes, and the
 * Builder alias that joins them with the engine's builder. A verb forwards its arguments through
 * AddNode, which constructs the node and returns the builder so that calls can be chained. Data
 * records are passed by reference, and several nodes read them while being constructed, so they
 * must be filled in before the verbs are called and must outlive the tree.
 */
#pragma once

#include "ai/behaviour/composites.h"
#include "ai/behaviour/conditions.h"
#include "ai/behaviour/seeking.h"
#include "engine/behaviour/builder.h"

namespace Tidewrack::BT {

/// For a verb: adds a new `T` to the builder that `verb` is a part of.
template <class T, template <class> class Verb, class B, class... Args>
B& AddNode(Verb<B>* verb, std::string name, Args&&... args) {
    // The downcast is valid because the builder `B` derives from `Verb<B>`. Both are deduced from
    // the `this` that a verb passes, so callers name just `T`.
    return static_cast<B*>(verb)->Add(std::move(name), std::make_shared<T>(std::forward<Args>(args)...));
}

constexpr engine::bt::NodeStatus SucceedIf(bool condition) {
    return condition ? engine::bt::NodeStatus::Success : engine::bt::NodeStatus::Failure;
}

// Gives no Failure: the node runs on while the condition holds, and succeeds on the first tick
// when it does not.
constexpr engine::bt::NodeStatus ContinueWhile(bool condition) {
    return condition ? engine::bt::NodeStatus::Continue : engine::bt::NodeStatus::Success;
}

}  // namespace Tidewrack::BT

namespace Quorvel::Skitterden {

template <class B>
struct PrioritizeSelectorBuilderExtensions {
    B& PrioritizeSuccess(std::string name = "PrioritizeSuccess") {
        // The node's name has to be qualified, since inside this class the bare one means the
        // method.
        return Tidewrack::BT::AddNode<Skitterden::PrioritizeSuccess>(this, name);
    }
};

}  // namespace Quorvel::Skitterden

namespace Tidewrack::BT {

template <class B>
struct PrioritizeSelectorBuilderExtensions {
    B& PrioritizeSelector(std::string name = "PrioritizeSelector") {
        return AddNode<BT::PrioritizeSelector>(this, name);
    }
};

template <class B>
struct SelectorParallelExtensions {
    B& SelectorParallel(std::string name = "SelectorParallel") { return AddNode<BT::SelectorParallel>(this, name); }
};

template <class B>
struct RepeatingSequenceBuilderExtensions {
    B& RepeatingSequence(std::string name = "RepeatingSequence") { return AddNode<BT::RepeatingSequence>(this, name); }
};

template <class B>
struct SeekBuilderExtensions {
    // `arriveDistance` reaches NavMeshAction unsquared and is compared there with a squared
    // distance, so 4 means within 2 m.
    B& Seek(ISeekData& data, engine::NavMeshAgent& agent, float arriveDistance, bool stopOnEnd,
            std::string name = "Seek") {
        return AddNode<BT::Seek>(this, name, data, agent, arriveDistance, stopOnEnd);
    }
};

template <class B>
struct FindClosestTargetBuilderExtensions {
    B& FindClosestTarget(ISeekData& data, std::string name = "FindClosestTarget") {
        return AddNode<BT::FindClosestTarget>(this, name, data);
    }
};

template <class B>
struct CanSeeTargetBuilderExtensions {
    B& CanSeeTarget(const IRangedData& rangedData, ISeekData& seekData, std::string name = "CanSeeTarget") {
        // The node copies its view settings from `rangedData` here, so later changes to them go
        // unnoticed; `seekData` is consulted on each tick.
        return AddNode<BT::CanSeeTarget>(this, name, rangedData, seekData);
    }
};

template <class B>
struct HasCharacterInRangeBuilderExtensions {
    B& HasCharacterInRange(CharacterDetector& detector, std::string name = "HasCharacterInRange") {
        return AddNode<BT::HasCharacterInRange>(this, name, detector);
    }
};

template <class B>
struct IsSeekingTargetValidBuilderExtensions {
    B& IsTargetValid(const ISeekData& data, std::string name = "IsTargetValid") {
        return AddNode<BT::IsTargetValid>(this, name, data);
    }
};

template <class B>
struct IsWithinDistanceBuilderExtensions {
    B& IsWithinDistance(const ISeekData& data, std::string name = "IsWithinDistance") {
        // Takes the owner's transform and the maximum distance at this moment, so both must be set
        // on `data` beforehand. The target itself is looked up on each tick.
        return AddNode<BT::IsWithinDistance>(this, name, data);
    }
    // Measures from `transform` instead of the owner. The node squares `distance` itself, so 4
    // here means 4 m.
    B& IsWithinDistance(const ITargetData& data, engine::Transform& transform, float distance,
                        std::string name = "IsWithinDistance") {
        return AddNode<BT::IsWithinDistance>(this, name, data, transform, distance);
    }
};

template <class B>
struct WasHitBuilderExtensions {
    // The node subscribes to hits as it is constructed, so the record's CharacterHealth must be
    // set before this call.
    B& WasHit(IWasHitData& data, std::string name = "WasHit") { return AddNode<BT::WasHit>(this, name, data); }
};

/// The engine's builder with all the verbs above, and any more that one kind of character brings.
template <template <class> class... MoreVerbs>
using Builder =
    engine::bt::Builder<Quorvel::Skitterden::PrioritizeSelectorBuilderExtensions, PrioritizeSelectorBuilderExtensions,
                        SelectorParallelExtensions, RepeatingSequenceBuilderExtensions, SeekBuilderExtensions,
                        FindClosestTargetBuilderExtensions, CanSeeTargetBuilderExtensions,
                        HasCharacterInRangeBuilderExtensions, IsSeekingTargetValidBuilderExtensions,
                        IsWithinDistanceBuilderExtensions, WasHitBuilderExtensions, MoreVerbs...>;

}  // namespace Tidewrack::BT
