/*
 * Keeps the descriptions of classes, and reads, copies and writes instances by them. `Register`
 * makes an entry that is found by name or by class, and `AddField` fills it. `Read` then goes
 * through the listed fields, taking each value from the topmost layer that has the key. The
 * `ArgumentAs` functions unpack operation arguments and throw on a wrong kind.
 */
#include "engine/scene/type_info.h"

#include <ranges>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

/// Filled before `main`, and never changed after.
struct Registry {
    // A map's entries do not move when others are added, so the pointers in `byClass` and those
    // handed out by `Find` stay valid.
    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byClass;
};

Registry& Types() {
    // Made on the first call, so types can register during static initialisation in whatever order
    // their files come.
    static Registry registry;
    return registry;
}

template <class T>
const T& Holding(const Argument& argument, const char* expected) {
    // The kind must match exactly: an int is not taken for a bool.
    if (const T* value = std::get_if<T>(&argument)) return *value;
    throw std::invalid_argument(Format("the operation takes {}", expected));
}

void CheckCount(const Data& value) {
    constexpr int kMost = 1000;
    // A single value is treated as a list of one, so a count and a list of bounds share the check.
    // 0 and 1000 pass; -1 and 1001 fail.
    for (const Data& bound : value.Is(Data::Kind::List) ? value.Items() : std::span(&value, 1)) {
        if (bound.Int() < 0 || bound.Int() > kMost) bound.Fail(Format("expected a count from 0 to {}", kMost));
    }
}

}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = Types().byClass.find(type);
    return found == Types().byClass.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : Types().byName) all.push_back(&info);
    return all;
}

TypeInfo& TypeInfo::Register(const std::type_info& type) {
    const std::string name = DottedName(type);
    const auto [place, isNew] = Types().byName.try_emplace(name);
    // Content finds a type by its name alone, so a second class of the same name cannot be let in.
    if (!isNew) throw std::logic_error(Format("two types are named {}", name));
    place->second.name = name;
    Types().byClass[type] = &place->second;
    return place->second;
}

FieldInfo& TypeInfo::AddField(std::string_view fieldName, FieldInfo* adopted) {
    // Takes ownership of `adopted`. The name is only a view, so its text must outlive the entry.
    adopted->name = fieldName;
    // A later description replaces an earlier one of the same name and goes to the end of the
    // order in which fields are read and written.
    std::erase_if(fields, [&](const auto& field) { return field->name == fieldName; });
    return *fields.emplace_back(adopted);
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : found->get();
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    // A class's own operation comes after its base's of the same name.
    for (const OperationInfo& operation : std::views::reverse(operations)) {
        if (operation.name == operationName) return &operation;
    }
    return nullptr;
}

void TypeInfo::Read(std::span<const Data* const> layers, void* self, Object* holder,
                    std::initializer_list<std::string_view> ignored) const {
    // Every layer is checked before a field is set, so an unknown key fails with `self` untouched,
    // even in a layer whose values are overridden.
    for (const Data* layer : layers) {
        for (const Data& member : layer->Members()) {
            if (FindField(member.Key()) || std::ranges::count(ignored, member.Key())) continue;
            member.Fail(Format("{} has no such field", name));
        }
    }
    for (const auto& field : fields) {
        const Data* value = FindTopmost(layers, field->name);
        // A null in the top layer hides a value from a lower one, so a required field then counts
        // as missing.
        if (field->required && (!value || value->Is(Data::Kind::Null))) {
            // The last layer gets the blame, so `layers` must not be empty when a field is
            // required.
            layers.back()->Fail(Format("{} needs \"{}\"", name, field->name));
        }
        if (value) {
            // Comes before the read, so a count out of range never reaches the field.
            if (field->isCount) CheckCount(*value);
            Blaming(*value, [&] { field->Read(*value, self, holder); });
        } else if (field->fillIn) {
            // `self` has to be cast back through `Entity`, the type it was passed as. So `fillIn`
            // suits only the fields of components, not those of plain records.
            field->fillIn(static_cast<Component&>(*static_cast<Entity*>(self)));
        }
    }
}

void TypeInfo::Copy(const void* from, void* to, const CopyMap& map) const {
    for (const auto& field : fields) field->Copy(from, to, map);
}

std::string TypeInfo::Write(const void* self) const {
    std::string json;
    for (const auto& field : fields) {
        // The comma goes before each field but the first, giving for instance {"a":1,"b":2}.
        json += Format("{}\"{}\":{}", json.empty() ? "" : ",", field->name, field->Write(self));
    }
    return '{' + json + '}';
}

const Data* FindTopmost(std::span<const Data* const> layers, std::string_view key) {
    // With a speed of 1 in the first layer and 2 in the second, the walk from the end finds 2.
    for (const Data* layer : std::views::reverse(layers)) {
        if (const Data* member = layer->Find(key)) return member;
    }
    return nullptr;
}

template <>
bool ArgumentAs(const Argument& argument) {
    return Holding<bool>(argument, "true or false");
}

template <>
int ArgumentAs(const Argument& argument) {
    return Holding<int>(argument, "a whole number");
}

template <>
float ArgumentAs(const Argument& argument) {
    const int* whole = std::get_if<int>(&argument);
    // Content stores 3 as an int, so it is widened here to 3.0.
    return whole ? static_cast<float>(*whole) : Holding<float>(argument, "a number");
}

template <>
std::string ArgumentAs(const Argument& argument) {
    return Holding<std::string>(argument, "a text");
}

template <>
std::optional<int> ArgumentAs(const Argument& argument) {
    // No argument is a valid answer here, while a value of another kind still throws.
    if (std::holds_alternative<std::monostate>(argument)) return std::nullopt;
    return ArgumentAs<int>(argument);
}

}  // namespace engine
