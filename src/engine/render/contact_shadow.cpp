/*
 * Draws the shadow as one soft, flat sprite, laid along its object's own x and z axes.
 */
#include "engine/render/contact_shadow.h"

#include "engine/render/particle_sheet.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float kLift = 0.045f;  ///< Metres: clears a rug.
constexpr Color kShade = Color::Bytes(40, 20, 40);

}  // namespace

ENGINE_TYPE(ContactShadow);

void ContactShadow::Describe(Type<ContactShadow>& type) {
    type.Field("size", &ContactShadow::size).Field("strength", &ContactShadow::strength);
}

void ContactShadow::AppendTo(std::vector<FlatVertex>& vertices) const {
    const Mat4& pose = GetTransform().LocalToWorld();
    // The axes carry the object's scale, so the patch grows with it. They are halved because they
    // reach from the centre to the edges. The lift follows the world's up, however the object
    // tilts.
    AppendSprite(vertices, ParticleSprite::Soft, Vec3(pose[3]) + kUp * kLift, pose[0] * (size.x / 2),
                 pose[2] * (size.y / 2), kShade.WithAlpha(strength));
}

}  // namespace engine
