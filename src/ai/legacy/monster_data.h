#pragma once

#include "ai/behaviour/blackboard.h"
#include "engine/core/log.h"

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

    T& Monster() const { return static_cast<T&>(Owner()); }

    /// Its health comes with it.
    void SetOwner(Character* value) {
        if (!dynamic_cast<T*>(value)) {
            const std::string kind = engine::DottedName(typeid(T));
            throw std::invalid_argument("Owner can only be a type of " + kind.substr(kind.find_last_of('.') + 1));
        }
        ISeekData::SetOwner(value);
        IWasHitData::SetCharacterHealth(&value->GetCharacterHealth());
    }
    void SetCharacterHealth(CharacterHealth*) {}
};

}  // namespace Tidewrack
