/*
 * Turns calls written in content into `Call`s, and runs them. `ReadCall` settles the performer
 * while loading, so an unknown operation or a bad argument is blamed on its place in the data, and
 * `Invoke` has only to choose the argument.
 */
#include "engine/scene/signal.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace engine {

namespace {

Entity* FindPerformer(Entity& target, std::string_view operation) {
    if (target.HasOperation(operation)) return &target;
    if (const auto* object = dynamic_cast<Object*>(&target)) {
        for (const auto& component : object->Components()) {
            if (component->HasOperation(operation)) return component.get();
        }
    }
    return nullptr;
}

}  // namespace

void Call::Invoke(const Argument& passed) const {
    if (!target) return;
    // A null argument in content reads as `monostate`, so it counts as none and lets `passed`
    // through.
    Guard(target,
          [&] { target->Invoke(operation, std::holds_alternative<std::monostate>(argument) ? passed : argument); });
}

Argument ReadArgument(const Data& data) {
    switch (data.GetKind()) {
        case Data::Kind::Null: return {};
        case Data::Kind::Bool: return data.Bool();
        // A whole number stays an int because `ArgumentAs<float>` takes an int, while
        // `ArgumentAs<int>` refuses a float.
        case Data::Kind::Number: return data.IsInt() ? Argument(data.Int()) : Argument(data.Float());
        default: return data.Text();
    }
}

Call ReadCall(const Data& data, Object* holder) {
    const auto items = data.Items();
    if (items.size() < 2 || items.size() > 3) {
        data.Fail("expected [target, operation] or [target, operation, argument]");
    }
    const auto target = ReadAs<Ref<Entity>>(items[0], holder);
    if (!target) items[0].Fail("a call needs a target");

    Call call{FindPerformer(*target, items[1].Text()), items[1].Text()};
    if (!call.target) items[1].Fail(Format("{} has no operation \"{}\"", target->Path(), call.operation));
    if (items.size() == 3) {
        call.argument = ReadArgument(items[2]);
        // Only an argument from content can be checked here; a passed one is not known until the
        // call.
        Blaming(items[2], [&] { call.target->GetType()->FindOperation(call.operation)->check(call.argument); });
    }
    return call;
}

void Retarget(Call& call, const CopyMap& map) {
    // A target that the map does not know is kept, so the copy calls the same entity as the
    // original.
    if (Entity* counterpart = map.Find(call.target)) call.target = counterpart;
}

}  // namespace engine
