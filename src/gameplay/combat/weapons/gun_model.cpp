/*
 * Ties a model's object to a weapon through one described field, which other code can read but not
 * replace.
 */
#include "engine/scene/describe.h"
#include "kit/weapon_behaviour.h"

/// Says which weapon a model stands for.
class GunModel final : public engine::Component {
public:
    static void Describe(engine::Type<GunModel>& type) { type.Field("Weapon", &GunModel::weapon); }

    // Null while the field is unset.
    kit::WeaponBehaviour* Weapon() const { return weapon; }

private:
    engine::Ref<kit::WeaponBehaviour> weapon;
};

ENGINE_TYPE(GunModel);
