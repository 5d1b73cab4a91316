/*
 * Owns a headless world and drives it frame by frame under a clock that the test controls. The log
 * sink and the wall clock belong to the test and outlive a Restart, while the world is replaced.
 * Scenes are built from JSON that is defined as content under a fresh name and then loaded at
 * once.
 */
#include "support/world_test.h"

#include "engine/core/fault.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "engine/services/service.h"

namespace test {

using namespace engine;

WorldTest::WorldTest() : wallClock(std::make_shared<ManualWallClock>(*ParseDateTime("2026-01-31T12:00:00"))) {
    // Set before the first world is made, so that lines from its start are kept too.
    Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    Restart();
}

WorldTest::~WorldTest() {
    EXPECT_EQ(FaultCount(), expectedFaults);
    world.reset();
    // The sink writes into this object, so it has to go before the object does. With it gone, the
    // lines below no longer land in the list they are read from.
    Log::SetSink({});
    if (!HasFailure()) return;
    for (std::size_t i = 0; i < std::min<std::size_t>(log.size(), 40); ++i) Log::Info("log: {}", log[i]);
}

void WorldTest::Restart() {
    // Settles the faults so far: with 3 announced and 1 counted, 2 remain for the next world.
    if (world) expectedFaults -= FaultCount();
    // Without this the new world would be constructed while the old one still exists.
    world.reset();
    world = std::make_unique<World>(World::Options{.contentFolder = std::string(ProjectFolder()) + "/content"});
    Provide<IWallClock>(wallClock);
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        wallClock->Advance(frameSeconds);
        world->Step(frameSeconds);
    }
}

void WorldTest::RunFor(float seconds) {
    // Rounded, because a float quotient such as 0.35 / (1/60) can fall just short of 21 frames.
    Step(RoundToInt(seconds / frameSeconds));
}

bool WorldTest::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frames = RoundToInt(seconds / frameSeconds); frames > 0; --frames) {
        if (done()) return true;
        Step();
    }
    // The last step may be the one that fulfils the condition.
    return done();
}

Object& WorldTest::Build(std::string_view objectJson) {
    Ref<Object> first;
    const Subscription noting = Scenes::Current().Assembled.Add(
        &Scenes::Current().Persistent(), [&](Scene& scene) { first = scene.Roots().front()->GetObject(); });
    // A shared_ptr runs its deleter even for a null pointer, so the listener is removed also when
    // BuildScene throws. It refers to a local variable and must not outlive this call.
    const std::shared_ptr<void> stopNoting(nullptr, [&](void*) { Scenes::Current().Assembled.Remove(noting); });
    BuildScene(Format("[{}]", objectJson));
    return *first;
}

Scene& WorldTest::BuildScene(std::string_view objectsJson) {
    const std::string name = Format("test-{}", ++scenesBuilt);
    Define("scenes/" + name, Format("{{\"objects\": {}}}", objectsJson));
    return Scenes::Current().LoadNow(name);
}

Object& WorldTest::Named(std::string_view name) {
    Object* found = nullptr;
    Scenes::Current().ForEachObject([&](Object& object) {
        if (!found && object.Name() == name) found = &object;
    });
    if (!found) throw std::runtime_error(Format("no object is named {}", name));
    return *found;
}

bool WorldTest::Logged(std::string_view text) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace test
