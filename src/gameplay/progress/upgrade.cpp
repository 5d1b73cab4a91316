/*
 * Computes a figure from a level in the preferences. `IncreaseLevel` goes through `SetLevel`,
 * which stores before it raises `Upgraded`, so listeners already get the new level and value.
 * Assets with the same `dataString` share one level.
 */
#include "gameplay/progress/upgrade.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"

namespace Quorvel::Skitterden {

ENGINE_TYPE(Upgrade);

void Upgrade::Describe(engine::Type<Upgrade>& type) {
    type.Field("initialValue", &Upgrade::initialValue)
        .Field("increaseValue", &Upgrade::increaseValue)
        .Required("maxLevel", &Upgrade::maxLevel)
        .Required("dataString", &Upgrade::dataString)
        .Field("valueIncreaseMethod", &Upgrade::valueIncreaseMethod)
        .Operation("IncreaseLevel", &Upgrade::IncreaseLevel);
}

int Upgrade::Level() const {
    // A level out of range would make prices and health negative, or never count as the maximum.
    return std::clamp(engine::Preferences::Current().GetInt(ID()), 0, std::max(maxLevel, 0));
}

void Upgrade::SetLevel(int value) {
    engine::Preferences::Current().SetInt(ID(), std::min(value, maxLevel));
    Upgraded.Raise(*this);
}

float Upgrade::ValueAt(int level) const {
    // With an initial value of 10, an increase of 2 and level 3, `Addition` gives 10 + 2 * 3 = 16
    // and `Multiplier` 10 * (2 * 4) = 80. At level 0 they give 10 and 20.
    switch (valueIncreaseMethod) {
        case ValueIncreaseMethod::Addition: return initialValue + increaseValue * level;
        case ValueIncreaseMethod::Multiplier: return initialValue * (increaseValue * (level + 1));
    }
    throw std::out_of_range("valueIncreaseMethod");
}

}  // namespace Quorvel::Skitterden
