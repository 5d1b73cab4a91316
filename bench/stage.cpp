#include "stage.h"

#include <iostream>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "levels/spider_level_manager.h"

namespace bench {

using namespace engine;

namespace {

constexpr int kTutorial = 1;
constexpr double kScreenChangeSeconds = 4;

void OverrideManager(const Scene& scene, const Data& fields) {
    using Manager = Quorvel::Skitterden::LevelManager;
    for (Transform* root : scene.Roots()) {
        Entity* manager = root->Get<Manager>();
        if (!manager) continue;
        for (const Data& field : fields.Members()) {
            TypeInfo::Find(typeid(Manager))->FindField(field.Key())->Read(field, manager, &root->GetObject());
        }
    }
}

}  // namespace

Stage::Stage(int level, std::string_view fields, Vec2i screenSize)
    : level(level),
      managerFields(Data::Parse(fields, "manager fields")),
      driver({.game = {.profile = profile.Path(), .scene = Format("level-{}", level), .screenSize = screenSize}}) {
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) std::cerr << line << '\n';
    });
    Scenes::Current().Assembled.Add(this, [this](Scene& scene) { OverrideManager(scene, *managerFields); });
    Do("ads empty");
    Do("enter");
    driver.Wait(kScreenChangeSeconds);
}

void Stage::Play() {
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
