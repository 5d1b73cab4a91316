/*
 * Listens for the player on a channel, then for that player's hits, and fades the image in and out
 * again over 0.6 seconds for each hit that does damage. One sequence is kept and replayed.
 */
#include "engine/scene/describe.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_tweens.h"
#include "gameplay/combat/characters/character.h"

using namespace engine;

/// Flashes an image over the screen whenever the player is hurt.
class HurtIndicator final : public Component {
public:
    static void Describe(Type<HurtIndicator>& type) {
        type.Found("image", &HurtIndicator::image).Required("playerEvent", &HurtIndicator::playerEvent);
    }

private:
    static constexpr float kFadeSeconds = 0.3f;

    void OnCreate() override {
        playerEvent->Register(this, [this](Ref<Tidewrack::Character> player) {
            player->GetCharacterHealth().OnHit.Add(this, &HurtIndicator::OnHit);
        });
        image->SetAlpha(0);
    }

    void OnHit(CharacterHealth&, const HitArgument& hit) {
        if (hit.damage <= 0) return;
        // Built on the first damaging hit, and again only if the old sequence is no longer active.
        if (!sequence.IsActive()) {
            sequence = Sequence(this)
                           .Append(TweenAlpha(image, 1, kFadeSeconds).Ease(Ease::OutQuad))
                           .Append(TweenAlpha(image, 0, kFadeSeconds).Ease(Ease::InQuad))
                           .Reusable();
        }
        // Goes back to the beginning, so a hit 0.4 seconds into a flash starts it over.
        sequence.Restart();
    }

    Ref<Image> image;
    Ref<CharacterEvent> playerEvent;
    Tween sequence;
};

ENGINE_TYPE(HurtIndicator);
