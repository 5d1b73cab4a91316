#pragma once

#include <memory>
#include <vector>

#include "engine/core/data.h"
#include "engine/scene/object.h"

namespace engine {

/// Makes objects from their descriptions in two steps, so that a field can point at anything that the first one made.
/// Both throw `ContentError`.
class ObjectLoader {
public:
    /// The object with its descendants and components, in no scene and with no field set. `path` is that of a template.
    std::unique_ptr<Object> Assemble(const Data& description, std::string_view path = {});
    /// Sets the fields of all that has been assembled.
    void ReadFields();

private:
    /// An object as its templates and overrides leave it.
    struct Plan {
        std::vector<const Data*> layers;  ///< Each overrides those before it.
        std::string templatePath;
        std::vector<Plan> children;

        const Data* Find(std::string_view key) const;
        std::string Name() const;
    };

    struct Unread {
        Component* component;
        std::vector<const Data*> layers;
    };

    void Extend(Plan& plan, const Data& description, int depth);
    void Override(Plan& plan, std::string_view path, const Data& change, int depth);
    Object& Assemble(const Plan& plan, Transform* parent);
    void AddComponents(const Plan& plan, Object& object);

    std::unique_ptr<Object> root;
    std::vector<Unread> unread;
    int planned = 0;
};

}  // namespace engine
