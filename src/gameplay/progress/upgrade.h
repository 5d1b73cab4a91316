#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/entity.h"

namespace Quorvel::Skitterden {

/// A figure that grows with a stored level.
class Upgrade final : public engine::Asset {
public:
    enum class ValueIncreaseMethod { Addition, Multiplier };

    static void Describe(engine::Type<Upgrade>& type);

    /// Its key in the preferences.
    std::string ID() const { return "upgrade_" + dataString; }
    int Level() const;
    /// Stores at most `MaxLevel`, and raises `Upgraded` even if nothing changed.
    void SetLevel(int value);
    void IncreaseLevel() { SetLevel(Level() + 1); }
    int MaxLevel() const { return maxLevel; }
    bool IsReachedMaxLevel() const { return Level() == maxLevel; }

    float IncreaseValue() const { return increaseValue; }
    float Value() const { return ValueAt(Level()); }
    float MaxValue() const { return ValueAt(maxLevel); }

    engine::Event<Upgrade&> Upgraded;

private:
    float ValueAt(int level) const;

    float initialValue = 0;
    float increaseValue = 0;
    int maxLevel = 0;
    std::string dataString;
    ValueIncreaseMethod valueIncreaseMethod = ValueIncreaseMethod::Addition;
};

}  // namespace Quorvel::Skitterden
