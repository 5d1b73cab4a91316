/*
 * Turns JSON descriptions in the content folder into entities and keeps them for sharing. `Find`
 * reads files on demand into `files`; `Make` stacks a description on its templates, builds an
 * asset or an object template from it and lists that in `made`. `Pick` then chooses the entity or
 * component that fits what the caller wants. `made` uses the address of a description as its key,
 * so an entry of `files` has to stay in place while something made from it exists. `Open` comes
 * before whatever reads from disk.
 */
#include "engine/scene/content.h"

#include <filesystem>
#include <set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/object_path.h"
#include "engine/scene/type_info.h"

namespace engine {

namespace {

// A cycle never ends by itself, so `Layers` gives up at the 65th step to a base. A base that is
// reached in two ways counts twice.
constexpr std::size_t kMaxTemplateVisits = 64;

/// Nothing in the game is that far, that long or that many, and products of a few such numbers stay finite.
constexpr double kLargestNumber = 1e6;

// The limit itself passes: 1000000 and -1000000 are accepted, while 1000001 fails at the place of
// that very number, however deeply it is nested.
void CheckNumbers(const Data& data) {
    if (data.Is(Data::Kind::Number) && std::abs(data.Double()) > kLargestNumber) data.Fail("the number is too large");
    if (data.Is(Data::Kind::List)) std::ranges::for_each(data.Items(), CheckNumbers);
    if (data.Is(Data::Kind::Map)) std::ranges::for_each(data.Members(), CheckNumbers);
}

// The whole tree is checked once, on reading, so that later readers need not test how large a
// number is.
std::unique_ptr<const Data> ParseContent(std::string_view json, std::string fileName) {
    auto data = Data::Parse(json, std::move(fileName));
    CheckNumbers(*data);
    return data;
}

// Goes by the text alone: an empty path, a leading slash and ".." anywhere are refused, so even
// "fx/a..b" does not pass.
bool StaysInsideFolder(std::string_view path) {
    return !path.empty() && !path.starts_with('/') && path.find("..") == path.npos;
}

// Accepts the null that `File` gives for a missing file, and a file whose top is not a map, so
// callers need no test of their own.
const Data* LibraryOf(const Data* file) {
    return file && file->Is(Data::Kind::Map) ? file->Find("library") : nullptr;
}

// `reference` is null when code rather than content asked for the path; the error then has no
// place in a file to name.
[[noreturn]] void FailAt(const Data* reference, const std::string& problem) {
    if (reference) reference->Fail(problem);
    throw ContentError(problem);
}

// Compares whole dotted parts from the end: for the type "game.ui.Button", both "Button" and
// "ui.Button" fit, but "ton" does not, because a dot has to stand before the name. An empty name
// fits everything.
bool HasTypeName(const Entity& entity, std::string_view name) {
    if (name.empty()) return true;
    const std::string own = DottedName(typeid(entity));
    return own == name || own.ends_with('.' + std::string(name));
}

/// The entity itself or, of an object, its first component that fits.
void* Pick(Entity& entity, const Wanted& wanted, std::string_view typeName, const Data* reference) {
    // Name and cast both have to agree. A component with the right name but the wrong type is
    // passed over, so the search can go on to a later one.
    if (void* match = HasTypeName(entity, typeName) ? wanted.cast(entity) : nullptr) return match;
    if (const auto* object = dynamic_cast<Object*>(&entity)) {
        for (const auto& component : object->Components()) {
            if (void* match = HasTypeName(*component, typeName) ? wanted.cast(*component) : nullptr) return match;
        }
    }
    const std::string name = typeName.empty() ? DottedName(wanted.type) : std::string(typeName);
    FailAt(reference, Format("{} neither is nor has a {}", entity.Path(), name));
}

/// Cuts ":Type" off a reference and returns the name.
std::string_view TakeTypeName(std::string_view& reference) {
    // "fx/puff:Light" leaves "fx/puff" in `reference` and gives "Light". Without a colon the name
    // is empty and `reference` stays whole, since a length of npos takes everything.
    const std::size_t colon = reference.find(':');
    const std::string_view name = colon == reference.npos ? "" : reference.substr(colon + 1);
    reference = reference.substr(0, colon);
    return name;
}

bool IsAssetType(const TypeInfo* type) {
    return type && type->create && !type->isComponent;
}

}  // namespace

Content::Content() = default;
Content::~Content() = default;

// The folder is set first because `Require` already reads from it. Asking for the scenes here
// makes a bad game.json fail at once, not when the first scene is loaded.
void Content::Open(std::string contentFolder) {
    folder = std::move(contentFolder);
    const Data& scenes = Require("game")["scenes"];
    if (scenes.Items().empty()) scenes.Fail("the game needs a scene to start with");
}

// The descriptions in `files` stay, so pointers to them hold and a later load makes the entities
// anew.
void Content::Close() {
    made.clear();
}

// A path that `File` has found is refused, since pointers to its description may be in use. One
// remembered as missing holds null and can still be defined.
void Content::Define(const std::string& path, std::string_view json) {
    auto& file = files[path];
    if (file) throw std::logic_error(Format("{} has already been read", path));
    file = ParseContent(json, path + ".json");
}

// A missing file is remembered as null and not looked for again. One that fails to parse is not
// stored, so the next attempt reads it again and throws again.
const Data* Content::File(std::string_view path) {
    if (const auto known = files.find(path); known != files.end()) return known->second.get();
    const std::string name = std::string(path) + ".json";
    const auto text = StaysInsideFolder(path) ? ReadFile(folder + '/' + name) : std::nullopt;
    return files.emplace(path, text ? ParseContent(*text, name) : nullptr).first->second.get();
}

// For "a/b/c" this tries the file a/b/c.json, then the entry "c" in the library of a/b.json, then
// the entry "b/c" in that of a.json.
const Data* Content::Find(std::string_view path) {
    if (const Data* file = File(path)) return file;
    // The nearest library decides: if it lacks the entry, the result is null and no library
    // further up is asked. Testing `slash > 0` first keeps `slash - 1` from wrapping around.
    for (std::size_t slash = path.size(); slash > 0 && (slash = path.rfind('/', slash - 1)) != path.npos;) {
        if (const Data* library = LibraryOf(File(path.substr(0, slash)))) return library->Find(path.substr(slash + 1));
    }
    return nullptr;
}

const Data& Content::Require(std::string_view path) {
    const Data* description = Find(path);
    if (!description) throw ContentError(Format("{}/{}.json cannot be read", folder, path));
    return *description;
}

std::vector<const Data*> Content::Layers(const Data& description) {
    std::vector<const Data*> layers;
    std::size_t visits = 0;
    // Bases are added before the layer that names them. If A stands on B and C, and both stand on
    // D, the result is D, B, C, A: D is met twice but kept once, at its first place.
    const auto add = [&](auto& self, const Data& layer) -> void {
        if (const Data* bases = layer.Find("template")) {
            for (const Data& name : bases->Is(Data::Kind::List) ? bases->Items() : std::span(bases, 1)) {
                const Data* base = Find(name.Text());
                if (!base) name.Fail(Format("there is no template \"{}\"", name.Text()));
                if (++visits > kMaxTemplateVisits) name.Fail("the templates form a cycle");
                self(self, *base);
            }
        }
        if (std::ranges::count(layers, &layer) == 0) layers.push_back(&layer);
    };
    add(add, description);
    return layers;
}

std::string Content::ReadText(std::string_view file) const {
    auto text = StaysInsideFolder(file) ? ReadFile(Format("{}/{}", folder, file)) : std::nullopt;
    if (!text) throw std::runtime_error(Format("{} cannot be read", file));
    return std::move(*text);
}

std::vector<std::string> Content::List() {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // With the folder "content", content/fx/puff.json becomes "fx/puff", with forward slashes
        // on every platform, as in the keys of `files`.
        const std::string path = entry.path().lexically_relative(folder).replace_extension().generic_string();
        if (const Data* library = LibraryOf(File(path))) {
            for (const Data& member : library->Members()) paths.insert(path + '/' + member.Key());
        } else {
            paths.insert(path);
        }
    }
    return {paths.begin(), paths.end()};
}

void* Content::Resolve(const Data& reference, const Wanted& wanted, Object* holder) {
    if (reference.Is(Data::Kind::Null)) return nullptr;
    // A map describes something on the spot. It has no path, but its address is a key like any
    // other, so resolving the same reference again gives the same entity.
    if (reference.Is(Data::Kind::Map)) return Pick(Make(reference, {}, wanted), wanted, {}, &reference);

    std::string_view path = reference.Text();
    if (!IsObjectPath(path)) return Load(path, wanted, &reference);
    const std::string_view typeName = TakeTypeName(path);
    // An asset has no holder, so an object path in it has nowhere to start and fails below.
    Object* target = holder ? FollowObjectPath(*holder, path) : nullptr;
    if (!target) reference.Fail(Format("\"{}\" leads to no object", path));
    return Pick(*target, wanted, typeName, &reference);
}

// Lets a reference name a raw file when an asset type with a "file" field is wanted: "a/b.png"
// gets the made-up description {"file": "a/b.png"}.
const Data* Content::DescribeFileAsset(std::string_view file, const Wanted& wanted) {
    const TypeInfo* type = TypeInfo::Find(wanted.type);
    if (!IsAssetType(type) || !type->FindField("file") || !StaysInsideFolder(file)) return nullptr;
    // The type is part of the key, because one file wanted as two types needs two descriptions and
    // so two entities. While the file is missing the entry stays null, and the disk is asked again
    // next time.
    auto& description = files[Format("{}:{}", file, type->name)];
    std::error_code ignored;
    if (!description && std::filesystem::is_regular_file(Format("{}/{}", folder, file), ignored)) {
        description = Data::Parse(Format("{{\"file\": {}}}", Data::Quote(file)), std::string(file));
    }
    return description.get();
}

void* Content::Load(std::string_view path, const Wanted& wanted, const Data* reference) {
    const std::string_view typeName = TakeTypeName(path);
    const Data* description = Find(path);
    if (!description) description = DescribeFileAsset(path, wanted);
    if (!description) FailAt(reference, Format("there is nothing at \"{}\"", path));
    return Pick(Make(*description, path, wanted), wanted, typeName, reference);
}

Entity& Content::Make(const Data& description, std::string_view path, const Wanted& wanted) {
    // Whoever asks first settles how the entity is made; later callers get the same one, and
    // `Pick` checks whether it fits them.
    if (const auto known = made.find(&description); known != made.end()) return *known->second;

    const auto layers = Layers(description);
    const Data* typeName = FindTopmost(layers, "type");
    // Without a "type" in any layer the wanted type decides: an asset type makes an asset,
    // anything else an object template.
    const TypeInfo* type = typeName ? TypeInfo::Find(typeName->Text()) : TypeInfo::Find(wanted.type);
    if (typeName && !IsAssetType(type)) typeName->Fail(Format("there is no asset type {}", typeName->Text()));

    // It is listed before its fields are read, so that they can lead back to it; a broken one must not stay.
    try {
        return IsAssetType(type) ? MakeAsset(layers, path, *type) : MakeTemplate(description, path);
    } catch (...) {
        made.erase(&description);
        throw;
    }
}

Entity& Content::MakeAsset(std::span<const Data* const> layers, std::string_view path, const TypeInfo& type) {
    const Data& description = *layers.back();
    Entity& entity = *made.emplace(&description, type.create()).first->second;
    dynamic_cast<Asset&>(entity).path = path.empty() ? description.Place() : path;
    // The holder is null because an asset sits on no object. "type" and "template" are named here
    // as they steer the loading and are not fields.
    type.Read(layers, &entity, nullptr, {"type", "template"});
    Blaming(description, [&] { entity.AfterLoad(); });
    return entity;
}

Entity& Content::MakeTemplate(const Data& description, std::string_view path) {
    ObjectLoader loader;
    Entity& object = *made.emplace(&description, loader.Assemble(description, path)).first->second;
    loader.ReadFields();
    return object;
}

}  // namespace engine
