/*
 * Holds what a fish's behaviour tree works on, joining the general monster data to a typed view of
 * its owner. `GetFish` and `SetFish` go through the base's owner, so no second pointer can
 * disagree with it.
 */
#pragma once

#include "ai/legacy/fish.h"
#include "ai/legacy/monster_data.h"

namespace Tidewrack {

class ITidewrackerData {
public:
    virtual Fish& GetFish() const = 0;
    virtual void SetFish(Fish& value) = 0;
    float TriggerAttackSqrRange() const { return triggerAttackSqrRange; }
    void SetTriggerAttackSqrRange(float value) { triggerAttackSqrRange = value; }

protected:
    ~ITidewrackerData() = default;

private:
    float triggerAttackSqrRange = 0;
};

class FishData final : public MonsterData<Fish>, public ITidewrackerData {
public:
    FishData() : MonsterData("Owner can only be a type of Fish") {}

    Fish& GetFish() const override { return Monster(); }
    void SetFish(Fish& value) override { SetOwner(&value); }
};

}  // namespace Tidewrack
