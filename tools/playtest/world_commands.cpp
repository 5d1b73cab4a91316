#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signal.h"
#include "engine/scene/type_info.h"
#include "playtest/driver.h"

namespace playtest {

using namespace engine;

namespace {

/// By its full dotted name or, if that is unique, by its last part.
const TypeInfo& TypeNamed(const std::string& name) {
    if (const TypeInfo* type = TypeInfo::Find(name)) return *type;
    std::vector<const TypeInfo*> matches = TypeInfo::All();
    std::erase_if(matches, [&](const TypeInfo* type) { return !type->name.ends_with('.' + name); });
    if (matches.size() != 1) throw std::invalid_argument(Format("{} types are named {}", matches.size(), name));
    return *matches.front();
}

/// By its id or its name.
Object& ObjectNamed(const std::string& name) {
    Object* found = nullptr;
    Scenes::Current().ForEachObject([&](Object& object) {
        if (!found && (std::to_string(object.Id()) == name || object.Name() == name)) found = &object;
    });
    if (!found) throw std::invalid_argument(Format("there is no object {}", name));
    return *found;
}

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
    });
    return Format("{:016x}", hash);
}

Json State(Driver& driver) {
    Json scenes = Json::array();
    for (const Scene* scene : Scenes::Current().Loaded()) scenes.push_back(scene->Name());
    return {{"frame", Time::Frame()},
            {"time", Time::Now()},
            {"timeScale", Time::EffectiveScale()},
            {"scenes", scenes},
            {"ad", ShownAd(driver.Game().Services())},
            {"objects", World::Current().ObjectCount()},
            {"faults", FaultCount()},
            {"hash", WorldHash()}};
}

Json Find(Arguments& arguments) {
    const TypeInfo& type = TypeNamed(arguments.Word());
    Json objects = Json::array();
    Scenes::Current().ForEachObject([&](Object& object) {
        if (std::ranges::none_of(object.Components(), [&](const auto& each) { return each->GetType() == &type; }))
            return;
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
    Entity* asset = Content::Current().TryLoad<Asset>(target.find('/') == target.npos ? "" : target);
    Object* object = asset ? nullptr : &ObjectNamed(target);
    if (asset ? asset->Invoke(operation, argument)
              : object->Invoke(operation, argument) || object->Send(operation, argument))
        return;
    throw std::invalid_argument(Format("{} has no operation {}", target, operation));
}

Vec3 TakeVector(Arguments& arguments) {
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) vector[axis] = static_cast<float>(arguments.Number());
    return vector;
}

/// `pose OBJECT X Y Z PITCH YAW ROLL`
void Pose(Arguments& arguments) {
    Transform& transform = ObjectNamed(arguments.Word()).GetTransform();
    const Vec3 position = TakeVector(arguments);
    transform.SetPose(position, Euler(TakeVector(arguments)));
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
