/*
 * Plays the hero by turning the state of the world into key presses and a look control once a
 * frame. Think forms an intent, either fetching a weapon or hunting a monster, then passes its
 * heading through the filters for blasts, for getting stuck and for pickups before Act applies it.
 * Between frames it remembers its quarry, its recent progress and the fuses still burning. Fuses
 * are recorded as monsters leave the shared list, even while the autoplay is off.
 */
#include "playtest/autoplay.h"

#include <array>

#include "ai/insects/explode_spider_on_death.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/content.h"
#include "gameplay/combat/weapons/melee_battle_royale.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "kit/camera_look.h"
#include "playtest/lookup.h"

namespace playtest {

using namespace engine;
using Quorvel::Skitterden::ExplodeSpiderOnDeath;
using Tidewrack::Character;
using Tidewrack::NavMeshUtils::ClosestOnNavMesh;

namespace {

constexpr float kTurnSpeed = 300;  ///< Degrees a second.

// Metres.
constexpr float kSight = 14;
constexpr float kShootingRange = 5;
constexpr float kCarelessRange = 2;
constexpr float kSwattingRange = 1.2f;
constexpr float kLookAhead = 0.8f;
constexpr float kBlastMargin = 1.2f;
constexpr float kEscapeRun = 8;
constexpr float kOfferBerth = 1.1f;
constexpr float kPassage = 1.4f;  ///< From a pickup to a wall, for the hero to fit between.
constexpr float kBarrelBlast = 4.5f;
constexpr float kHeadway = 0.4f;

// Seconds.
constexpr float kPatience = 0.8f;
constexpr float kDetour = 0.5f;
constexpr float kBarrelFuse = 0.3f;

// One direction every 15 degrees.
constexpr int kEscapeDirections = 24;

void SetControls(Vec2 move, Vec2 look, bool jump) {
    constexpr float kPressed = 0.38f;  // Gives each of the eight ways an equal share of the circle.
    Input& input = Input::Current();
    const auto hold = [&](std::string_view key, bool down) {
        // Only changes are sent, so a key that stays down is not pressed anew each frame.
        if (input.IsKeyDown(key) != down) input.SetKey(key, down);
    };
    // The threshold is close to the sine of 22.5 degrees. Straight ahead holds W alone, while a
    // heading halfway to the right has both parts at about 0.71 and holds W and D.
    hold("W", move.y > kPressed);
    hold("S", move.y < -kPressed);
    hold("D", move.x > kPressed);
    hold("A", move.x < -kPressed);
    hold("Space", jump);
    input.SetControl("touch/look", look);
}

bool IsBarrel(const Collider& collider) {
    return collider.GetObject().HasTag("ExplosiveBarrel");
}

Vec3 AimPoint(const Character& monster) {
    return monster.GetCharacterHealth().AimedTransform().Position();
}

}  // namespace

Autoplay::Autoplay() : monsters(Content::Current().Load<CharacterValueList>("lists/monsters")) {
    // Also while it is off, so that it knows of the fuses that are burning when it takes over.
    monsters->Removed.Register(this, &Autoplay::OnMonsterRemoved);
}

void Autoplay::SetMode(Mode value) {
    // The controls are let go only on the change from playing to off; otherwise the keys of the
    // last frame would stay down. Switching off twice leaves the controls untouched.
    if (std::exchange(mode, value) != Mode::Off && mode == Mode::Off) SetControls({}, {}, false);
}

// Only a dead monster with a bomb leaves a fuse. One that is removed alive, or whose Ref is
// already empty, is passed over.
void Autoplay::OnMonsterRemoved(const Ref<Character>& monster) {
    const auto* bomb = monster ? monster->Get<ExplodeSpiderOnDeath>() : nullptr;
    if (!bomb || monster->GetCharacterHealth().IsAlive()) return;
    const Fuse fuse{monster->GetTransform().Position(), bomb->Radius(), Time::Now() + bomb->Delayed()};
    fuses.push_back(fuse);

    std::array<Collider*, 32> buffer;
    // Barrels inside the blast get a fuse of their own that ends a little later: if the bomb goes
    // off at 10 seconds, its barrels count until 10.3.
    for (const Collider* prop : Physics::OverlapSphere(fuse.center, fuse.radius, buffer, LayerMask::Of({"Objects"}))) {
        if (IsBarrel(*prop))
            fuses.push_back({prop->GetTransform().Position(), kBarrelBlast, fuse.endsAt + kBarrelFuse});
    }
}

void Autoplay::Think(float seconds) {
    if (mode == Mode::Off) return;
    player = FindPlayer();
    if (!player || !player->IsActiveAndEnabled() || player->IsThirdPerson() || Time::EffectiveScale() == 0) {
        // Releasing everything here keeps the hero from walking on with old input after a pause or
        // a change of view.
        return SetControls({}, {}, false);
    }

    // A fuse is kept for one frame beyond its end, so the hero does not step in just as it goes
    // off. Careless mode drops them all, which makes every clearance infinite.
    std::erase_if(fuses,
                  [&](const Fuse& fuse) { return mode == Mode::Careless || Time::Now() > fuse.endsAt + seconds; });
    Intent intent = player->GetInventory()->HasWeapon() ? Hunt() : Fetch();
    if (Clearance(Feet()) < 0) intent.lookAt.reset();  // Shooting on the run would only light more fuses.
    // The order matters: the pickups come last, so that a detour or an escape is bent around them
    // as well.
    intent.heading = SkirtOffers(GetUnstuck(KeepClear(intent.heading)));
    // With nothing to aim at, it looks where it walks, about 8.5 degrees below the horizontal.
    if (!intent.lookAt && intent.heading != Vec3(0)) intent.lookAt = Eye().Position() + intent.heading - kUp * 0.15f;
    Act(intent, seconds);
}

Autoplay::Intent Autoplay::Fetch() const {
    std::optional<Vec3> nearest;
    for (const WeaponBattleRoyale* weapon : FindAll<WeaponBattleRoyale>()) {
        // A weapon under a character is in somebody's hands and not there to be fetched.
        if (!weapon->GetObject().HasTag("Weapon") || weapon->GetInParents<Character>()) continue;
        const Vec3 place = weapon->GetTransform().Position();
        if (!nearest || Distance(Feet(), place) < Distance(Feet(), *nearest)) nearest = place;
    }
    return nearest ? Intent{.heading = WayTo(*nearest)} : Intent();
}

Autoplay::Intent Autoplay::Hunt() {
    ChooseQuarry();
    if (!quarry) return {};
    const Vec3 place = quarry->GetTransform().Position();
    if (!Sees(*quarry)) return {.heading = WayTo(place)};

    float range = kShootingRange;
    // Twice the margin puts the hero 2.4 metres outside the blast when the bomb dies, more than
    // KeepClear asks for, so there is no need to run. The lines below override this range, and a
    // melee weapon has the last word.
    if (const auto* bomb = quarry->Get<ExplodeSpiderOnDeath>()) range = bomb->Radius() + 2 * kBlastMargin;
    if (mode == Mode::Careless) range = kCarelessRange;
    if (dynamic_cast<MeleeBattleRoyale*>(player->HeldWeapon())) range = kSwattingRange;
    return {Distance(Feet(), place) > range ? WayTo(place) : Vec3(0), AimPoint(*quarry)};
}

void Autoplay::ChooseQuarry() {
    // It stays with the one it has unless another is in sight and it is not, or the other is much nearer.
    constexpr float kUnseen = 100;
    constexpr float kLoyalty = 6;
    Character* best = nullptr;
    float least = kInfinity;
    for (Character* monster : monsters->Items()) {
        if (!monster || !monster->GetObject().IsActiveInHierarchy()) continue;
        // A monster attached to the player is no quarry.
        if (monster->GetTransform().IsChildOf(player->GetTransform())) continue;
        // A visible quarry 10 metres away costs 4, so a visible rival at 5 metres does not replace
        // it, but one at 3 metres does. An unseen monster is 100 worse than a visible one at the
        // same distance.
        const float cost = Distance(Feet(), monster->GetTransform().Position()) + (Sees(*monster) ? 0 : kUnseen) -
                           (quarry == monster ? kLoyalty : 0);
        if (cost < least) {
            least = cost;
            best = monster;
        }
    }
    quarry = best;
}

bool Autoplay::Sees(const Character& monster) const {
    const Vec3 eye = Eye().Position();
    const Vec3 point = AimPoint(monster);
    // A barrel in the line of fire makes the monster count as unseen, so Hunt keeps walking until
    // the shot is clear. The cheap distance test comes first and saves the casts.
    return Distance(eye, point) < kSight && !Physics::Linecast(eye, point, kDefaultLayer, Triggers::Ignore) &&
           !EndangersBarrel(LookRotation(point - eye));
}

Vec3 Autoplay::WayTo(Vec3 goal) const {
    std::array<Vec3, 8> buffer;
    const auto corners = NavMesh::CalculatePath(Feet(), ClosestOnNavMesh(goal), buffer, kWalkableArea);
    // Without a path it heads straight for the goal.
    if (corners.empty()) return Normalized(Flat(goal - Feet()));

    // The path hugs corners more closely than the hero can, so it steers for a point a little way along.
    Vec3 point = corners.front();
    // The look-ahead is spent leg by leg: with a first leg of 0.5 metres, the point ends up 0.3
    // metres into the second. A shorter path just ends at its last corner.
    float left = kLookAhead;
    for (const Vec3& corner : corners) {
        const float step = std::min(left, Distance(point, corner));
        point = MoveTowards(point, corner, step);
        left -= step;
    }
    return Normalized(Flat(point - Feet()));
}

// Negative inside a blast, and infinite when no fuse burns. Where blasts overlap, the worst one
// decides.
float Autoplay::Clearance(Vec3 point) const {
    float least = kInfinity;
    for (const Fuse& fuse : fuses) least = std::min(least, Distance(point, fuse.center) - fuse.radius);
    return least;
}

Vec3 Autoplay::KeepClear(Vec3 heading) const {
    // The heading is a unit vector, so this looks one metre ahead and stands still rather than
    // walk into a blast.
    if (Clearance(Feet()) > kBlastMargin) return Clearance(Feet() + heading) > kBlastMargin ? heading : Vec3(0);

    const Vec3 from = ClosestOnNavMesh(Feet());
    Vec3 best = from;
    for (int i = 0; i < kEscapeDirections; ++i) {
        const Vec3 far = from + Euler(0, 360.0f * i / kEscapeDirections, 0) * kForward * kEscapeRun;
        // A run that meets the edge of the mesh is judged by where it would stop. Staying put is
        // the first candidate, so an end has to be clearer than that to be chosen.
        const Vec3 end = NavMesh::Raycast(from, far, kWalkableArea).value_or(far);
        if (Clearance(end) > Clearance(best)) best = end;
    }
    return Normalized(Flat(best - from));
}

Vec3 Autoplay::SkirtOffers(Vec3 heading) const {
    std::array<Collider*, 4> buffer;
    for (const Collider* pickup :
         Physics::OverlapSphere(Feet() + kUp, kOfferBerth, buffer, LayerMask::Of({"Pickup"}))) {
        const Vec3 towards = Normalized(Flat(pickup->GetTransform().Position() - Feet()));
        // Weapons are wanted, and a pickup that lies behind the heading is no obstacle.
        if (pickup->GetObject().HasTag("Weapon") || Dot(heading, towards) <= 0) continue;
        Vec3 aside = Cross(kUp, towards);
        if (Dot(heading, aside) < 0) aside = -aside;
        const Vec3 place = pickup->GetTransform().Position();
        // The side nearer to the heading is preferred, unless the mesh ends too close to the
        // pickup there for the hero to pass.
        if (NavMesh::Raycast(place, place + aside * kPassage, kWalkableArea)) aside = -aside;
        // The lean away from the pickup is about 17 degrees. The new heading is what the next
        // pickup is measured against.
        heading = Normalized(aside - towards * 0.3f);
    }
    return heading;
}

Vec3 Autoplay::GetUnstuck(Vec3 heading) {
    const float now = Time::Now();
    // Standing still on purpose also counts as headway, so waiting never sets off a detour.
    if (heading == Vec3(0) || Distance(Feet(), headwayAt) > kHeadway) {
        headwayAt = Feet();
        headwayTime = now;
    } else if (now - headwayTime > kPatience) {
        // The golden angle never repeats a way that has failed, and leaves the game's random numbers alone.
        detour = Euler(0, 137.5f * static_cast<float>(++detours), 0) * heading;
        // Patience starts again only when the detour ends. A detour begun at 10 seconds lasts
        // until 10.5, and without headway the next begins after 11.3.
        headwayTime = detourEndsAt = now + kDetour;
    }
    return now < detourEndsAt ? detour : heading;
}

// Turns the view by a limited step and walks relative to where the body faces. If the new view
// would cross a barrel, the pitch is levelled instead: a view 20 degrees down is raised by 20, and
// this correction is not limited.
void Autoplay::Act(const Intent& intent, float seconds) const {
    Vec2 turn{0};
    const Vec3 has = Eye().EulerAngles();
    if (intent.lookAt) {
        const Vec3 wants = EulerAngles(LookRotation(*intent.lookAt - Eye().Position()));
        // Both angles share one limit, which is 5 degrees for a frame of a sixtieth of a second.
        // The pitch difference is reversed because pitch grows downwards while the look control
        // grows upwards.
        turn = ClampLength(Vec2(DeltaAngle(has.y, wants.y), DeltaAngle(wants.x, has.x)), kTurnSpeed * seconds);
    }
    // The auto-aim fires at whatever the view sweeps over.
    if (EndangersBarrel(Euler(has + Vec3(-turn.y, turn.x, 0)))) turn.y = DeltaAngle(0, has.x);
    const Vec3 move = player->GetTransform().InverseTransformDirection(intent.heading);
    // Dividing by the sensitivity cancels the factor that the camera applies, so the turn comes
    // out in degrees. The hero also jumps throughout a detour.
    SetControls({move.x, move.z}, turn / player->GetInChildren<kit::CameraLook>()->Sensitivity(),
                Time::Now() < detourEndsAt);
}

bool Autoplay::EndangersBarrel(Quat aim) const {
    if (mode == Mode::Careless) return false;
    std::array<RaycastHit, 8> buffer;
    // The reach is 5.7 metres, the blast plus its margin, as a barrel beyond that cannot hurt the
    // hero. All hits are gathered because another object may come before the barrel.
    const auto hits = Physics::BoxCastAll({Eye().Position(), aim * kForward}, Vec3(0.25f), aim, buffer,
                                          kBarrelBlast + kBlastMargin, LayerMask::Of({"Objects"}));
    return std::ranges::any_of(hits, [](const RaycastHit& hit) { return IsBarrel(*hit.collider); });
}

Transform& Autoplay::Eye() const {
    return player->GetAutoAimHandler()->GetTransform();
}

}  // namespace playtest
