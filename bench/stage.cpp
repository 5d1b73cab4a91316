/*
 * Boots the game through playtest's driver and brings it to a level's lobby, with field overrides
 * applied to scenes as they are assembled. The constructor parses the overrides, creates the
 * driver on the temporary profile, hooks in Override and only then sends `enter`. Play continues
 * from there with taps. Commands go through Do, which turns a refusal into an exception.
 */
#include "stage.h"

#include <iostream>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"

namespace bench {

using namespace engine;

namespace {

constexpr int kTutorial = 1;
constexpr double kScreenChangeSeconds = 4;

void Override(const Scene& scene, const Data& components) {
    for (Transform* root : scene.Roots()) {
        // Looks at the components on the root objects themselves. Those without type information,
        // or without an entry under their type name, are left alone.
        for (Component* component : root->GetAll<Component>()) {
            const TypeInfo* type = component->GetType();
            const Data* fields = type ? components.Find(type->name) : nullptr;
            if (!fields) continue;
            for (const Data& field : fields->Members()) {
                type->FindField(field.Key())->Read(field, static_cast<Entity*>(component), &root->GetObject());
            }
        }
    }
}

}  // namespace

Stage::Stage(int level, std::string_view json, Vec2i screenSize)
    : level(level),
      overrides(Data::Parse(json, "overrides")),
      driver({.game = {.profile = profile.Path(), .scene = Format("level-{}", level), .screenSize = screenSize}}) {
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) std::cerr << line << '\n';
    });
    Scenes::Current().Assembled.Add(this, [this](Scene& scene) { Override(scene, *overrides); });
    Do("ads empty");
    Do("enter");
    driver.Wait(kScreenChangeSeconds);
}

void Stage::Play() {
    // Level 1 needs one more tap, on `btnClose`, and a wait after it before `btnPlay` is tapped.
    if (level == kTutorial) {
        Do("tap btnClose");
        driver.Wait(kScreenChangeSeconds);
    }
    Do("tap btnPlay");
    driver.Wait(kScreenChangeSeconds);
}

playtest::Json Stage::Do(const std::string& command) {
    playtest::Json answer = driver.Execute(command);
    if (answer["ok"] != true) throw std::runtime_error(Format("{}: {}", command, answer["error"].dump()));
    return answer;
}

}  // namespace bench
