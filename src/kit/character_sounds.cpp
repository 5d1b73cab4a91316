/*
 * Turns a sound's name from an animation into a clip and plays it through the current audio
 * service. Most names are looked up in a table of the held weapon's getters; "Melee" belongs to
 * the character and picks one of its clips at random.
 */
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "kit/audio_service.h"
#include "kit/character_behaviour.h"

namespace kit {

using namespace engine;

/// Lets the arms' animations play the sounds of whichever weapon is held: `[0, "PlaySound", "Fire"]`.
class CharacterSounds final : public Component {
public:
    static void Describe(Type<CharacterSounds>& type) {
        type.Found("character", &CharacterSounds::character, Where::Parents)
            .Operation("PlaySound", &CharacterSounds::PlaySound);
    }

    // A null clip is silent by the service's contract, so Clip may return null for a sound that is
    // not there.
    void PlaySound(const std::string& name) { AudioLocator::Get().PlayOneShot(Clip(name)); }

private:
    AudioClip* Clip(std::string_view name) const {
        using Getter = AudioClip* (WeaponBehaviour::*)() const;
        // A new weapon sound needs just one more row here.
        static constexpr std::pair<std::string_view, Getter> kWeaponSounds[] = {
            {"Fire", &WeaponBehaviour::GetAudioClipFire},
            {"FireEmpty", &WeaponBehaviour::GetAudioClipFireEmpty},
            {"Holster", &WeaponBehaviour::GetAudioClipHolster},
            {"Unholster", &WeaponBehaviour::GetAudioClipUnholster},
            {"ReloadOpen", &WeaponBehaviour::GetAudioClipReloadOpen},
            {"ReloadInsert", &WeaponBehaviour::GetAudioClipReloadInsert},
            {"ReloadClose", &WeaponBehaviour::GetAudioClipReloadClose},
            {"BoltAction", &WeaponBehaviour::GetAudioClipBoltAction},
        };
        const WeaponBehaviour* weapon = character->HeldWeapon();
        for (const auto& [known, getter] : kWeaponSounds) {
            // A known name with empty hands gives silence, not an error.
            if (known == name) return weapon ? (weapon->*getter)() : nullptr;
        }
        // Reached by names outside the table, so a misspelt one fails loudly.
        if (name != "Melee") throw std::invalid_argument(Format("a character has no sound \"{}\"", name));
        const AudioClips clips = character->GetAudioClipsMelee();
        // The check for an empty list comes first, as there would be no index to draw.
        return clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))].Get();
    }

    Ref<CharacterBehaviour> character;
};

ENGINE_TYPE(CharacterSounds);

}  // namespace kit
