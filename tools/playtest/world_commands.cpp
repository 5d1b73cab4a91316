/*
 * Lets a script inspect the loaded world and change it directly. State gathers a summary, Find and
 * Types work from the engine's type registry, and Call and Pose act on one target named by the
 * script. None of them steps a frame, so answers show the world as it stands between frames.
 */
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signal.h"
#include "engine/scene/type_info.h"
#include "gameplay/combat/characters/character_health.h"
#include "playtest/driver.h"
#include "playtest/lookup.h"
#include "ui/framework/ui_canvas.h"

namespace playtest {

using namespace engine;

namespace {

/// By its full dotted name or, if that is unique, by its last part.
const TypeInfo& TypeNamed(const std::string& name) {
    if (const TypeInfo* type = TypeInfo::Find(name)) return *type;
    std::vector<const TypeInfo*> matches = TypeInfo::All();
    // The dot makes the whole last part match: Health finds A.Health but not A.CharacterHealth.
    std::erase_if(matches, [&](const TypeInfo* type) { return !type->name.ends_with('.' + name); });
    if (matches.size() != 1) throw std::invalid_argument(Format("{} types are named {}", matches.size(), name));
    return *matches.front();
}

// Folds the bytes of each object's local transform, and its health if it has any, into one number.
// Each step builds on the one before, so the order of the walk counts too, and the last bit of a
// float is enough to change the result. Names and the active flag are left out, so worlds that
// differ only in these hash alike.
std::string WorldHash() {
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&](const auto& value) {
        for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
            hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
        }
    };
    Scenes::Current().ForEachObject([&](Object& object) {
        const Transform& transform = object.GetTransform();
        add(transform.LocalPosition());
        add(transform.LocalRotation());
        add(transform.LocalScale());
        if (const auto* health = object.Get<CharacterHealth>()) add(health->CurrentHealth());
    });
    // As text, all 64 bits survive JSON readers that hold numbers as doubles.
    return Format("{:016x}", hash);
}

Json OpenScreens() {
    Json screens = Json::array();
    for (const auto* canvas : FindAll<Tidewrack::UICanvas>()) {
        const std::string name = DottedName(typeid(*canvas));
        // Without a dot, find_last_of gives npos, and npos + 1 is 0, so the whole name is kept.
        if (canvas->IsOpened() == true) screens.push_back(name.substr(name.find_last_of('.') + 1));
    }
    return screens;
}

Json State(Driver& driver) {
    Json scenes = Json::array();
    for (const Scene* scene : Scenes::Current().Loaded()) scenes.push_back(scene->Name());
    return {{"frame", Time::Frame()},
            {"time", Time::Now()},
            {"timeScale", Time::EffectiveScale()},
            {"scenes", scenes},
            {"ad", ShownAd(driver.Game().Services())},
            {"screens", OpenScreens()},
            {"player", DescribePlayer()},
            {"monsters", DescribeMonsters()},
            {"objects", World::Current().ObjectCount()},
            {"faults", FaultCount()},
            {"hash", WorldHash()}};
}

Json Find(Arguments& arguments) {
    const TypeInfo& type = TypeNamed(arguments.Word());
    Json objects = Json::array();
    Scenes::Current().ForEachObject([&](Object& object) {
        // An object is listed once, however many of its components match.
        if (std::ranges::none_of(object.Components(), [&](const auto& each) { return type.isInstance(*each); })) return;
        objects.push_back({{"id", object.Id()},
                           {"name", object.Name()},
                           {"position", ToJson(object.GetTransform().Position())},
                           {"active", object.IsActiveInHierarchy()}});
    });
    return {{"objects", objects}};
}

Json Types(Arguments&) {
    const std::set<std::string> everCreated = World::Current().CreatedTypes();
    Json registered = Json::array();
    Json created = Json::array();
    for (const TypeInfo* type : TypeInfo::All()) {
        // A transform comes with its object, and has no life cycle.
        if (!type->isComponent || type->name == "RectTransform") continue;
        registered.push_back(type->name);
        // Created is thus a subset of registered, and the difference is what has yet to be
        // created.
        if (everCreated.contains(type->name)) created.push_back(type->name);
    }
    return {{"registered", registered}, {"created", created}};
}

/// `call OBJECT|ASSET OPERATION [JSON]`
void Call(Arguments& arguments) {
    const std::string target = arguments.Word();
    const std::string operation = arguments.Word();
    const Argument argument =
        arguments.IsEmpty() ? Argument() : ReadArgument(*Data::Parse(arguments.Phrase(), "argument"));
    // A slash marks the path of an asset, as in channels/player. When no asset is found, the
    // target is taken for an object, and ObjectNamed throws if there is none.
    Entity* asset = Content::Current().TryLoad<Asset>(target.find('/') == target.npos ? "" : target);
    Object* object = asset ? nullptr : &ObjectNamed(target);
    // Send is tried only when Invoke on the object returns false; an asset has Invoke alone.
    if (asset ? asset->Invoke(operation, argument)
              : object->Invoke(operation, argument) || object->Send(operation, argument))
        return;
    throw std::invalid_argument(Format("{} has no operation {}", target, operation));
}

/// `pose OBJECT X Y Z PITCH YAW ROLL`
void Pose(Arguments& arguments) {
    Transform& transform = ObjectNamed(arguments.Word()).GetTransform();
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and the position comes before the angles on the line.
    const Vec3 position = arguments.Vector();
    transform.SetPose(position, Euler(arguments.Vector()));
}

}  // namespace

void DefineWorldCommands(Driver& driver) {
    driver.Define("state", [&driver](Arguments&) { return State(driver); });
    driver.Define("find", Find);
    driver.Define("types", Types);
    driver.DefineAction("call", Call);
    driver.DefineAction("pose", Pose);
}

}  // namespace playtest
