#pragma once

// What a power-up button puts on the player. None of them ends: the next level brings a new player.

#include "engine/render/mesh_renderer.h"
#include "gameplay/combat/characters/shooter.h"

enum class PowerUpType { Invisible, UnlimitedBullet, Invincible, Eye, Run };

/// Sets its character's flag, and goes.
class Invincible final : public engine::Component {
public:
    static void Apply(Tidewrack::Character& character) { character.GetObject().Add<Invincible>(); }

private:
    void OnCreate() override;
};

/// Makes its character, and every weapon that it picks up, see-through. Monsters are not fooled.
class Invisible final : public engine::Component {
public:
    static void Describe(engine::Type<Invisible>& type);
    static void Apply(Tidewrack::Character& character, engine::Ref<engine::Material> material);

    void RevertAll();

private:
    using Materials = std::vector<engine::Ref<engine::Material>>;
    struct OwnLook {
        engine::Ref<engine::MeshRenderer> renderer;
        Materials materials;
    };

    void Start() override;
    void MakeTransparent(const engine::Object& object);

    engine::Ref<engine::Material> transparentMaterial;
    engine::Ref<Shooter> shooter;

    std::vector<OwnLook> materials;
    Materials transparentMaterials;
};

/// Sets its character's movement boost, in place of any that it had.
class Speed final : public engine::Component {
public:
    static constexpr float BoostValue = 2;

    static void Describe(engine::Type<Speed>& type);
    static void Apply(Tidewrack::Character& character) { character.GetObject().Add<Speed>().character = character; }

private:
    void OnCreate() override;

    engine::Ref<Tidewrack::Character> character;
};

/// Keeps the magazine of the weapon in hand full.
class UnlimitedBullet final : public engine::Component {
public:
    static void Describe(engine::Type<UnlimitedBullet>& type);
    static void Apply(Shooter& shooter) { shooter.GetObject().Add<UnlimitedBullet>().shooter = shooter; }

private:
    void OnCreate() override;
    void Update() override;

    engine::Ref<Shooter> shooter;
};
