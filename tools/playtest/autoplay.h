#pragma once

#include <optional>
#include <vector>

#include "gameplay/combat/characters/character_lists.h"
#include "gameplay/combat/characters/player.h"

namespace playtest {

/// Plays the hero: fetches a weapon, hunts the monsters and runs from lit fuses. It reads the world freely, but acts
/// only through the walking and jumping keys and the look control; the auto-aim pulls the trigger.
class Autoplay final : public engine::Tracked {
public:
    enum class Mode {
        Off,
        Attentive,
        Careless,  ///< Walks right up to whatever it shoots, and heeds neither fuses nor barrels.
    };

    Autoplay();

    void SetMode(Mode value);
    /// Sets the controls for the coming frame, which lasts `seconds`.
    void Think(float seconds);

private:
    struct Fuse {
        engine::Vec3 center;
        float radius;
        float endsAt;
    };

    /// What it wants of one frame.
    struct Intent {
        engine::Vec3 heading{0};  ///< A unit vector over the ground, or zero to stand.
        std::optional<engine::Vec3> lookAt;
    };

    void OnMonsterRemoved(const engine::Ref<Tidewrack::Character>& monster);
    Intent Fetch() const;
    Intent Hunt();
    void ChooseQuarry();
    bool Sees(const Tidewrack::Character& monster) const;
    /// The heading along the mesh, stairs included.
    engine::Vec3 WayTo(engine::Vec3 goal) const;
    /// Metres by which the point is outside every coming blast.
    float Clearance(engine::Vec3 point) const;
    /// The heading itself, unless that stays in a blast or leads into one.
    engine::Vec3 KeepClear(engine::Vec3 heading) const;
    /// The heading itself, unless it leads into a pickup, which would start a video.
    engine::Vec3 SkirtOffers(engine::Vec3 heading) const;
    /// The heading itself, unless it has been getting nowhere.
    engine::Vec3 GetUnstuck(engine::Vec3 heading);
    void Act(const Intent& intent, float seconds) const;
    /// A shot that way, give or take its scatter, could set off a barrel close enough to hurt, and it cares.
    bool EndangersBarrel(engine::Quat aim) const;
    engine::Vec3 Feet() const { return player->GetTransform().Position(); }
    engine::Transform& Eye() const;

    Mode mode = Mode::Off;
    engine::Ref<CharacterValueList> monsters;
    engine::Ref<Player> player;
    engine::Ref<Tidewrack::Character> quarry;
    std::vector<Fuse> fuses;

    engine::Vec3 headwayAt{0};  ///< Where and when it last made headway.
    float headwayTime = 0;
    engine::Vec3 detour{0};
    float detourEndsAt = 0;
    int detours = 0;
};

}  // namespace playtest
