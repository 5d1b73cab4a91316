/*
 * Reacts to a character's death in two steps: the character component is switched off at once, and
 * after a pause this object is scaled down to nothing and then destroyed.
 */
#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"
#include "gameplay/combat/characters/character.h"

namespace Quorvel::Skitterden {

using namespace engine;
using namespace Tidewrack;

/// Lets a dead character lie for a while, then shrinks it away.
class ShrinkOnDeath final : public Component {
public:
    static void Describe(Type<ShrinkOnDeath>& type) {
        type.Found("character", &ShrinkOnDeath::character).Found("characterHealth", &ShrinkOnDeath::characterHealth);
    }

private:
    static constexpr float kLyingSeconds = 3;  ///< Of real time.
    static constexpr float kShrinkingSeconds = 3;

    void OnCreate() override { characterHealth->OnDie.Add(this, &ShrinkOnDeath::OnDie); }

    void OnDie() {
        character->SetEnabled(false);
        // The pause ignores the time scale, so slow motion does not lengthen it; the shrinking
        // that follows is not marked in that way.
        DelayedCall(this, kLyingSeconds, [this] { Shrink(); }).Unscaled();
    }

    void Shrink() {
        TweenScale(GetTransform(), 0.0f, kShrinkingSeconds).OnComplete(this, [this] { Destroy(GetObject()); });
    }

    Ref<Character> character;
    Ref<CharacterHealth> characterHealth;
};

ENGINE_TYPE(ShrinkOnDeath);

}  // namespace Quorvel::Skitterden
