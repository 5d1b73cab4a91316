/*
 * Each step gathers the pairs of trigger and collider that overlap now, sorts them by key and
 * compares them with the pairs of the step before. A pair found only in the old list has parted,
 * and one found only in the new list has met. Listeners run once the search is over, and since
 * they may destroy or disable colliders, a pair is checked again before its notices.
 */
#include "engine/physics/trigger_watch.h"

#include <algorithm>

#include "engine/physics/notify.h"

namespace engine {
namespace {

// Comparing serials with `<=` also keeps a trigger from meeting itself. Of two triggers with
// serials 3 and 7, only 3 yields the pair.
bool CanMeet(const Presence& trigger, const Presence& other) {
    // Two triggers find each other; the older one reports.
    if (other.isTrigger && other.serial <= trigger.serial) return false;
    if (trigger.body && trigger.body == other.body) return false;
    return (trigger.Roams() || other.Roams()) && !trigger.collider.Ignores(other.collider);
}

bool Overlapping(Presence& a, Presence& b) {
    if (!a.GetBounds().Intersects(b.GetBounds())) return false;
    // A mesh is asked about the other's volume, so a mesh's own volume is needed only when both
    // are meshes.
    return a.collider.Triangles() ? a.Overlaps(b.GetVolume()) : b.Overlaps(a.GetVolume());
}

/// A listener may destroy either collider.
void Tell(Ref<Collider> collider, Ref<Collider> other, void (TriggerListener::*notice)(Collider&)) {
    if (!collider) return;
    NotifyAbout<TriggerListener>(*collider, [&](TriggerListener& listener) {
        if (other) (listener.*notice)(*other);
    });
}

}  // namespace

void TriggerWatch::Step(ColliderIndex& index, const PhysicsSettings& settings) {
    // The swap keeps the storage of both lists; `FindOverlaps` clears the stale one before it
    // fills it.
    std::swap(current, previous);
    FindOverlaps(index, settings);

    const auto isAmong = [](const std::vector<Overlap>& overlaps, const Overlap& overlap) {
        return std::ranges::binary_search(overlaps, overlap.key, {}, &Overlap::key);
    };
    // All the exits are told before the first enter.
    for (const Overlap& overlap : previous) {
        if (!isAmong(current, overlap) && BothRemain(overlap)) Exit(overlap);
    }
    for (const Overlap& overlap : current) {
        if (!isAmong(previous, overlap) && BothRemain(overlap)) Enter(overlap);
    }
}

void TriggerWatch::FindOverlaps(ColliderIndex& index, const PhysicsSettings& settings) {
    current.clear();
    current.reserve(triggers.size());
    for (Presence* trigger : triggers) {
        index.ForEach(trigger->GetBounds(), settings.meets[trigger->layer], [&](Presence& other) {
            if (CanMeet(*trigger, other) && Overlapping(*trigger, other)) {
                current.push_back({PairKey(*trigger, other), trigger->collider, other.collider});
            }
        });
    }
    // `Step` looks pairs up by binary search, which needs this order.
    std::ranges::sort(current, {}, &Overlap::key);
}

bool TriggerWatch::BothRemain(const Overlap& overlap) {
    const Presence* trigger = overlap.trigger ? overlap.trigger->presence.get() : nullptr;
    const Presence* visitor = overlap.visitor ? overlap.visitor->presence.get() : nullptr;
    return trigger && visitor && PairKey(*trigger, *visitor) == overlap.key;
}

void TriggerWatch::Enter(const Overlap& overlap) {
    // `Tell` may leave either reference null, so both are tested again before the event is raised.
    // Leaving raises no such event.
    for (const auto& [own, other] : {std::pair(overlap.trigger, overlap.visitor), {overlap.visitor, overlap.trigger}}) {
        Tell(own, other, &TriggerListener::OnTriggerEnter);
        if (own && other) own->TriggerEntered.Raise(*other);
    }
}

void TriggerWatch::Exit(const Overlap& overlap) {
    Tell(overlap.trigger, overlap.visitor, &TriggerListener::OnTriggerExit);
    Tell(overlap.visitor, overlap.trigger, &TriggerListener::OnTriggerExit);
}

}  // namespace engine
