/*
 * Sets the movement boost of each listed character to zero on every update, so characters listed
 * later are caught too and a boost set elsewhere is overwritten. Nothing here restores the boost
 * afterwards.
 */
#include "engine/scene/describe.h"
#include "gameplay/combat/characters/character_lists.h"

namespace Quorvel::Skitterden {

using namespace engine;
using namespace Tidewrack;

/// Holds every listed character in place.
class MovementFrozer final : public Component {
public:
    static void Describe(Type<MovementFrozer>& type) { type.Required("characters", &MovementFrozer::characters); }

private:
    void Update() override {
        for (Character* character : characters->Items()) {
            if (character) character->SetMovementBoost(0);
        }
    }

    Ref<CharacterValueList> characters;
};

ENGINE_TYPE(MovementFrozer);

}  // namespace Quorvel::Skitterden
