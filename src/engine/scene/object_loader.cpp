/*
 * Turns a content description into objects in two steps. The first lays its templates and
 * overrides out as a tree of plans, then builds an object with its transform and components from
 * each plan, parents before children. The components wait in `unread`, with the layers that
 * describe them, until `ReadFields` fills them in. For references between several descriptions to
 * resolve, one loader assembles them all before the fields are read. The objects have to live
 * until then, as `unread` holds plain pointers.
 */
#include "engine/scene/object_loader.h"

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/type_info.h"

namespace engine {

namespace {

/// Only templates that hold themselves come near these.
constexpr int kMaxDepth = 64;
// Counted over the loader's whole life, as `planned` is not reset between calls of `Assemble`.
constexpr int kMaxDescriptions = 200'000;

constexpr std::string_view kObjectKeys[] = {"name",  "template", "position", "rotation",  "scale",   "rect",
                                            "layer", "tag",      "active",   "overrides", "children"};

// A dot or a leading capital marks a component: "Light" and "game.door" do, "layer" does not.
bool NamesComponent(std::string_view key) {
    return key.find('.') != key.npos || (!key.empty() && key.front() >= 'A' && key.front() <= 'Z');
}

// Touches only the fields that are listed, so a higher layer can change the pivot and keep the
// size from a lower one.
void ApplyRect(const Data& description, RectTransform& rect) {
    if (description.Is(Data::Kind::Text)) {
        if (description.Text() != "fill") description.Fail("expected \"fill\" or a map");
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetOffsets({}, {});
        return;
    }
    for (const Data& member : description.Members()) {
        const std::string& key = member.Key();
        const auto value = ReadAs<Vec2>(member);
        if (key == "anchor") {
            rect.SetAnchors(value, value);
        } else if (key == "anchorMin") {
            rect.SetAnchors(value, rect.AnchorMax());
        } else if (key == "anchorMax") {
            rect.SetAnchors(rect.AnchorMin(), value);
        } else if (key == "pivot") {
            rect.SetPivot(value);
        } else if (key == "position") {
            rect.SetAnchoredPosition(value);
        } else if (key == "size") {
            rect.SetSizeDelta(value);
        } else {
            member.Fail("a rect has no such field");
        }
    }
}

std::unique_ptr<Transform> MakeTransform(std::span<const Data* const> layers) {
    // One layer with a "rect" is enough, and it has to be known before the first layer is applied,
    // since the kind of transform is settled here.
    const bool isRect = std::ranges::any_of(layers, [](const Data* layer) { return layer->Find("rect"); });
    std::unique_ptr<Transform> transform = isRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    for (const Data* layer : layers) {
        if (const Data* rect = layer->Find("rect")) ApplyRect(*rect, static_cast<RectTransform&>(*transform));
        if (const Data* position = layer->Find("position")) transform->SetLocalPosition(ReadAs<Vec3>(*position));
        if (const Data* rotation = layer->Find("rotation")) transform->SetLocalRotation(ReadAs<Quat>(*rotation));
        if (const Data* scale = layer->Find("scale")) transform->SetLocalScale(ReadAs<Vec3>(*scale));
    }
    return transform;
}

std::unique_ptr<Component> MakeComponent(const Data& description) {
    // What follows '#' only keeps keys apart: "Light#2" makes another `Light`.
    const std::string name = description.Key().substr(0, description.Key().find('#'));
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type || !type->isComponent || !type->create || name == "RectTransform") {
        description.Fail(Format("there is no component type {}", name));
    }
    return std::unique_ptr<Component>(static_cast<Component*>(type->create()));
}

}  // namespace

const Data* ObjectLoader::Plan::Find(std::string_view key) const {
    return FindTopmost(layers, key);
}

// `Override` finds children by this name. Without a "name", an object made from "props/Barrel" is
// called "Barrel".
std::string ObjectLoader::Plan::Name() const {
    if (const Data* name = Find("name")) return name->Text();
    return templatePath.empty() ? "Object" : templatePath.substr(templatePath.find_last_of('/') + 1);
}

std::unique_ptr<Object> ObjectLoader::Assemble(const Data& description, std::string_view path) {
    Plan plan;
    Extend(plan, description, 0);
    if (!path.empty()) plan.templatePath = path;
    Assemble(plan, nullptr);
    return std::move(root);
}

void ObjectLoader::ReadFields() {
    for (const auto& [component, layers] : unread) {
        component->GetType()->Read(layers, static_cast<Entity*>(component), &component->GetObject());
    }
    // A second pass, so that `AfterLoad` finds the fields of all the other components set too.
    for (const Unread& entry : unread) Blaming(*entry.layers.back(), [&] { entry.component->AfterLoad(); });
    unread.clear();
}

void ObjectLoader::Extend(Plan& plan, const Data& description, int depth) {
    if (depth > kMaxDepth || ++planned > kMaxDescriptions) description.Fail("the templates form a cycle");
    for (const Data* layer : Content::Current().Layers(description)) {
        plan.layers.push_back(layer);
        // Overrides go before the layer's own children, so they reach only those that earlier
        // layers brought in.
        if (const Data* overrides = layer->Find("overrides")) {
            for (const Data& change : overrides->Members()) Override(plan, change.Key(), change, depth);
        }
        if (const Data* children = layer->Find("children")) {
            for (const Data& child : children->Items()) Extend(plan.children.emplace_back(), child, depth + 1);
        }
    }
    // Only the description's own key counts: made from "a", which builds on "b", the object
    // records "a". An override without the key leaves the child's path as it was.
    const Data* base = description.Find("template");
    if (base && base->Is(Data::Kind::Text)) plan.templatePath = base->Text();
}

// Follows a path such as "Arm/Hand" down the plans. At its end, null drops the child with all
// below it, and anything else is laid over the child as further layers. Of several children with
// one name, the first is changed.
void ObjectLoader::Override(Plan& plan, std::string_view path, const Data& change, int depth) {
    const std::string_view name = path.substr(0, path.find('/'));
    const auto child = std::ranges::find(plan.children, name, &Plan::Name);
    if (child == plan.children.end()) change.Fail(Format("the template has no child \"{}\" there", name));

    if (name.size() < path.size()) {
        Override(*child, path.substr(name.size() + 1), change, depth + 1);
    } else if (change.Is(Data::Kind::Null)) {
        plan.children.erase(child);
    } else {
        Extend(*child, change, depth + 1);
    }
}

Object& ObjectLoader::Assemble(const Plan& plan, Transform* parent) {
    Object& object = Object::Assemble(plan.Name(), MakeTransform(plan.layers), parent);
    // Held here until the public `Assemble` hands it over, so that a failure further down still
    // frees the tree.
    if (!parent) root.reset(&object);
    object.templatePath = plan.templatePath;
    const Data* layer = plan.Find("layer");
    // Falls back on the parent's layer, so an object's own has to be settled before its children
    // are assembled.
    object.layer = layer ? ReadLayer(*layer) : parent ? parent->GetObject().layer : 0;
    if (const Data* tag = plan.Find("tag")) object.tag = tag->Text();
    if (const Data* active = plan.Find("active")) object.activeSelf = active->Bool();

    AddComponents(plan, object);
    for (const Plan& child : plan.children) Assemble(child, object.transform);
    return object;
}

void ObjectLoader::AddComponents(const Plan& plan, Object& object) {
    std::vector<std::vector<const Data*>> components;  // The layers of each.
    for (const Data* layer : plan.layers) {
        for (const Data& member : layer->Members()) {
            if (!NamesComponent(member.Key())) {
                if (std::ranges::count(kObjectKeys, member.Key()) == 0) member.Fail("an object has no such field");
                continue;
            }
            const auto known =
                std::ranges::find(components, member.Key(), [](auto& layers) { return layers[0]->Key(); });
            if (member.Is(Data::Kind::Null)) {
                if (known == components.end()) member.Fail("the template has no such component to drop");
                // A later layer may list the component again. It then starts afresh, without the
                // dropped fields, and moves to the end of the order.
                components.erase(known);
            } else {
                (known == components.end() ? components.emplace_back() : *known).push_back(&member);
            }
        }
    }
    for (auto& layers : components) {
        Component& component = object.Attach(MakeComponent(*layers.front()));
        unread.push_back({&component, std::move(layers)});
    }
}

}  // namespace engine
