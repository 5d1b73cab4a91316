#pragma once

#include <stdexcept>

#include "ai/behaviour/blackboard.h"

namespace Tidewrack {

/// The blackboard of a character that only seeks.
struct CharacterBrainData : BT::ISeekData {};

/// The blackboard of a monster of one kind, which hunts and minds being hit.
template <class T>
class MonsterData : public BT::ISeekData, public BT::IWasHitData {
public:
    void Fill(T& monster, CharacterValueList* targets, float maxDistance) {
        SetOwner(&monster);
        SetTargets(targets);
        SetMaxDistance(maxDistance);
    }

    /// Its health comes with it.
    void SetOwner(Character* value) final {
        if (!dynamic_cast<T*>(value)) throw std::invalid_argument(refusal);
        ISeekData::SetOwner(value);
        IWasHitData::SetCharacterHealth(&value->GetCharacterHealth());
    }
    void SetCharacterHealth(CharacterHealth*) final {}

protected:
    explicit MonsterData(const char* refusal) : refusal(refusal) {}

    T& Monster() const { return static_cast<T&>(Owner()); }

private:
    const char* refusal;  ///< What it says to an owner of another kind.
};

}  // namespace Tidewrack
