/*
 * Plays whole levels through the level manager, and once through the tutorial manager, from
 * spawning to the final result. A test opens a scene, which also subscribes to the result channel,
 * then raises the start events, kills monsters or the player, and reads the results gathered so
 * far. Results arrive some time after the deed, so they are read after a short wait. The order
 * matters: the scene must exist before the player can be found, and characters are inactive until
 * play starts.
 */
#include <map>
#include <set>

#include "ai/insects/spider_cave.h"
#include "engine/scene/scenes.h"
#include "gameplay/flow/target_tracker.h"
#include "levels/spider_level_manager.h"
#include "support/insect_test.h"

namespace test {
namespace {

using namespace engine;
using Tidewrack::Character;
using enum GameResult;

class Level : public InsectTest {
protected:
    /// The bungalow with these fields for its manager, and `more` objects, each after a comma.
    void Open(std::string_view fields, std::string_view more = "") {
        // Each entry in `fields` follows weaponCount, so it needs no leading comma, while `more`
        // must bring its own.
        Listen(BuildScene(Format(R"([{{"template": "levels/bungalow",
            "Quorvel.Skitterden.LevelManager": {{"weaponCount": 0, {}}}}} {}])",
                                 fields, more)));
    }

    void OpenWith(int count, std::string_view kind, std::string_view more = "") {
        Open(Format(R"("spiderCount": {}, "spiderPrefabs": [{{"Spider": "spiders/{}"}}])", count, kind), more);
    }

    void Listen(Scene& scene) {
        // Includes inactive objects because the player is not yet active before the game starts.
        player = FindFirst<Player>(Inactive::Include);
        // Tests that open several scenes in a loop would otherwise carry over the last scene's
        // results.
        results.clear();
        Load<GameResultEvent>("channels/result").Register(&scene, [this](GameResult result) {
            results.push_back(result);
        });
        Step();
    }

    void Play() {
        Raise("game-start");
        Raise("level-started");
        Step();
    }

    void KillAll() {
        // Walks a copy, since a hit can remove monsters from the live list or add offspring to it.
        // Those offspring are left for the next call.
        for (Character* monster : std::vector(Monsters().Items())) Hit(*monster);
    }

    const std::vector<GameResult>& Results() {
        // The verdict follows a death with a delay; reading `results` directly shows whether it
        // came at once.
        RunFor(0.4f);
        return results;
    }

    std::vector<GameResult> results;
};

TEST_F(Level, SpawnsItsMixAtDistinctPointsAndWaitsForTheStart) {
    Define("test/pickup", R"({"Tidewrack.TrackableTransform": {}})");
    Listen(BuildScene(R"([{"template": "levels/bungalow", "Quorvel.Skitterden.LevelManager": {
        "locationName": "Old Bungalow", "weaponPickUpPrefabs": ["test/pickup"], "weaponCount": 4,
        "spiderPrefabs": [{"Spider": "spiders/plain", "MinMax": [2, 3]}, {"Spider": "spiders/exploding", "MinMax": [6, 7]}]}}])"));
    std::map<std::string, int> kinds;
    std::set<std::pair<int, int>> places;
    for (const Transform* root : Scenes::Current().Active().Roots()) {
        // The building itself is a root too, and would upset both the counts and the places.
        if (root->GetObject().TemplatePath() == "levels/bungalow") continue;
        ++kinds[root->GetObject().TemplatePath()];
        // Rounded to whole units on the floor plan, so two things in one spot collapse into a
        // single entry.
        places.emplace(RoundToInt(root->Position().x), RoundToInt(root->Position().z));
    }
    // 14 plain spiders although their MinMax is 2 to 3, so that range does not cap the first kind;
    // the exploding ones keep to theirs.
    EXPECT_EQ(kinds,
              (std::map<std::string, int>{
                  {"characters/player", 1}, {"spiders/exploding", 6}, {"spiders/plain", 14}, {"test/pickup", 4}}));
    // One place each for 1 player, 20 spiders and 4 pickups.
    EXPECT_EQ(places.size(), 25u);
    EXPECT_EQ(Load<LevelInfoSO>("levels/info").LocationName(), "Old");
    // The search leaves out inactive objects, so an empty answer means that nobody has been woken
    // yet.
    EXPECT_TRUE(FindAll<Character>().empty());

    // Set before play begins, as the player's health is compared with 100 plus the upgrade's value
    // at that level.
    Load<Quorvel::Skitterden::Upgrade>("upgrades/health").SetLevel(2);
    Play();
    EXPECT_EQ(FindAll<Character>().size(), 21u);
    EXPECT_EQ(Camera::Main(), player->GetCameraWorld());
    EXPECT_EQ(player->GetCharacterHealth().Health(),
              100 + Load<Quorvel::Skitterden::Upgrade>("upgrades/health").Value());

    Scenes::Current().Unload(Scenes::Current().Active());
    Step(30);
    EXPECT_TRUE(Monsters().IsEmpty());
    // Unloading empties the monster list, which must not be taken for a win.
    EXPECT_TRUE(results.empty());
}

TEST_F(Level, TheFirstResultStandsUntilAReviveAndAReviveWithNoMonsterLeftWins) {
    OpenWith(2, "plain");
    Play();
    Hit(*player);
    // Nothing is announced in the same moment as the death.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Results(), std::vector{Lose});
    Raise("revive");
    // Two spiders still live, so the revive adds no result.
    EXPECT_EQ(Results(), std::vector{Lose});
    Hit(*player);
    // Killing the monsters before the second verdict is out must not turn the defeat into a
    // victory.
    KillAll();
    EXPECT_EQ(Results(), (std::vector{Lose, Lose}));
    Raise("revive");
    EXPECT_EQ(Results(), (std::vector{Lose, Lose, Victory}));
}

TEST_F(Level, IsNotWonWhileTheOffspringOfTheLastMonsterLive) {
    for (const bool nest : {false, true}) {
        Restart();
        // The offspring come either from a splitting spider that the manager spawns or from a nest
        // placed by hand with no spawned spiders at all.
        OpenWith(nest ? 0 : 1, "splitting", nest ? R"(, {"template": "spiders/nest", "position": [14, 0, 5]})" : "");
        Play();
        KillAll();
        // The first round killed just the parent; its young keep the level open.
        EXPECT_TRUE(Results().empty());
        KillAll();
        EXPECT_EQ(Results(), std::vector{Victory});
    }
}

TEST_F(Level, ExplodingSpidersCanKillThePlayer) {
    OpenWith(4, "exploding");
    Play();
    for (int i = 0; i < 3; ++i) {
        Character& bomb = *Monsters().Items().front();
        // Moved onto the player so that the blast is sure to reach.
        bomb.GetTransform().SetPosition(PlaceOf(*player));
        Hit(bomb);
    }
    // The fourth spider has to outlive the blasts, or an empty monster list could decide the level
    // instead.
    Monsters().Items().front()->GetCharacterHealth().SetInvincible(true);
    RunFor(2.1f);
    EXPECT_EQ(Results(), std::vector{Lose});
}

TEST_F(Level, SpidersVisitEveryRoomUntilTheFrenzyBringsThemToThePlayer) {
    OpenWith(8, "plain");
    // Coarser frames keep minutes of simulated play affordable: 89 seconds take 1780 steps.
    frameSeconds = 0.05f;
    RunFor(20);  // Time in the lobby does not count.
    Play();
    // Taken before the extra spider appears, so it covers the eight that the level spawned.
    const auto own = Monsters().Items();
    Spider& early = SpawnSpider({14, 0, 5});
    const float speed = early.GetNavMeshAgent()->Speed();

    std::set<const Transform*> visited;
    for (int second = 0; second < 89; ++second, RunFor(1)) {
        for (const Transform* zone : Named("Zones").GetTransform().Children()) {
            for (const Character* spider : own) {
                // Coming within 4 of a zone's centre counts as a visit, sampled once a second.
                if (Distance(PlaceOf(*spider), zone->Position()) < 4) visited.insert(zone);
            }
        }
    }
    EXPECT_EQ(visited.size(), 7u);
    // The last moment before the frenzy: 89 seconds have been played, and the next 1.2 carry it
    // past the change.
    EXPECT_FALSE(own[0].As<Spider>()->IsMad());

    RunFor(1.2f);
    const Spider& late = SpawnSpider({14, 0, 5});
    Step(2);
    // The spider added by hand before the frenzy stays calm, while one that appears afterwards is
    // mad from the start but keeps its normal speed. The level's own spiders run at one and a half
    // times theirs.
    EXPECT_FALSE(early.IsMad());
    EXPECT_TRUE(late.IsMad());
    EXPECT_EQ(late.GetNavMeshAgent()->Speed(), speed);
    for (const Ref<Character>& spider : own) {
        EXPECT_FLOAT_EQ(spider.As<Spider>()->GetNavMeshAgent()->Speed(), speed * 1.5f);
        EXPECT_TRUE(RunUntil([&] { return Distance(PlaceOf(*spider), PlaceOf(*player)) < 3; }, 60));
    }
}

TEST_F(Level, TheTutorialLeadsToAWeaponThenStagesItsSpiders) {
    // The null takes the registering component off the player's template, and the staged spiders
    // are handed to the tutorial manager by reference.
    Listen(BuildScene(R"([{"template": "plans/bungalow"},
        {"template": "characters/player", "Quorvel.Skitterden.CharacterRegisterer": null, "children": [{"template": "levels/guide"}]},
        {"name": "PickUp", "position": [14, 0, 5]},
        {"name": "Start", "position": [6, 0, 3], "SpawnPositionData": {}, "PositionManager": {"playerPosition": ["."]}},
        {"name": "First", "template": "spiders/staged", "position": [-4, 0, 7]},
        {"name": "Second", "template": "spiders/staged", "position": [-17, 0, 5]},
        {"Tidewrack.Tutorial.TutorialManager": {
            "gameResultEvent": "channels/result", "gameStartEvent": "channels/game-start", "reviveEvent": "channels/revive",
            "characterList": "lists/characters", "soldierList": "lists/soldiers", "fishList": "lists/monsters",
            "targetTracker": "@Guide", "weaponPickUp": "@PickUp", "stagedObjects": ["@First", "@Second"]}}])"));
    // Joins the names of the active objects in a fixed order, so one string tells the tutorial's
    // stage.
    const auto showing = [&] {
        std::string names;
        for (const char* name : {"Guide", "First", "Second"}) names += Named(name).IsActiveSelf() ? name : "";
        return names;
    };
    // The position manager has moved the player to the Start object.
    EXPECT_LT(Distance(PlaceOf(*player), Vec3(6, 0, 3)), 0.2f);
    EXPECT_EQ(showing(), "");
    Play();
    RunFor(1);
    EXPECT_EQ(showing(), "Guide");
    // Holding a weapon is what ends the guide's part and brings on the first spider.
    player->PickupWeapon(Instantiate(Load<Object>("weapons/swatter")).Require<WeaponBattleRoyale>());
    RunFor(0.3f);
    EXPECT_EQ(showing(), "First");
    EXPECT_TRUE(Named<Spider>("First").IsEnabled());
    Hit(Named<Spider>("First"));
    EXPECT_TRUE(Results().empty());
    // The dead first spider is still an active object when the second is brought on, and its death
    // alone wins nothing.
    EXPECT_EQ(showing(), "FirstSecond");
    KillAll();
    EXPECT_EQ(Results(), std::vector{Victory});
}

}  // namespace
}  // namespace test
