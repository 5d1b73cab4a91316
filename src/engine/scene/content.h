#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace engine {

/// What a reference in content has to lead to.
struct Wanted {
    const std::type_info& type;
    detail::Cast cast;

    template <class T>
    static Wanted Of() {
        return {typeid(T), detail::CastTo<T>};
    }
};

/// The files under content/, and the assets and templates made from them. A path has no extension: "fx/puff" is the
/// file fx/puff.json, or else the entry "puff" in the "library" of fx.json. docs/content.md describes the format.
class Content {
public:
    static Content& Current() { return Static<Content>(); }

    Content();
    ~Content();

    void Open(std::string folder);
    const std::string& Folder() const { return folder; }
    /// Stands in for the file at `path`, for tests.
    void Define(const std::string& path, std::string_view json);

    /// The description at `path`, or null. It lives as long as the application.
    const Data* Find(std::string_view path);
    /// `Find` for a description that has to be there.
    const Data& Require(std::string_view path);
    /// The descriptions that `description` stands on through "template", lowest first, and then itself.
    std::vector<const Data*> Layers(const Data& description);
    /// A file of any kind, by its whole name.
    std::string ReadText(std::string_view file) const;
    /// The paths of all descriptions, in order, with each library's entries in place of the library.
    std::vector<std::string> List();

    /// The asset or template at `path`, or that template's `T` component. Throws `ContentError`.
    template <class T>
    T& Load(std::string_view path) {
        return *static_cast<T*>(Load(path, Wanted::Of<T>(), nullptr));
    }
    /// Null when there is no such path; a broken file still throws.
    template <class T>
    T* TryLoad(std::string_view path) {
        return Find(path) ? &Load<T>(path) : nullptr;
    }

    /// Follows a reference that stands in a description of `holder`, which is null in an asset.
    void* Resolve(const Data& reference, const Wanted& wanted, Object* holder);

private:
    friend class World;

    const Data* File(std::string_view path);
    const Data* DescribeFileAsset(std::string_view file, const Wanted& wanted);
    void* Load(std::string_view path, const Wanted& wanted, const Data* reference);
    Entity& Make(const Data& description, std::string_view path, const Wanted& wanted);
    Entity& MakeAsset(std::span<const Data* const> layers, std::string_view path, const TypeInfo& type);
    Entity& MakeTemplate(const Data& description, std::string_view path);
    void Close();

    std::string folder;
    std::map<std::string, std::unique_ptr<const Data>, std::less<>> files;  ///< Null where there is no file.
    std::map<const Data*, std::unique_ptr<Entity>> made;                    ///< Looked up, never walked.
};

}  // namespace engine
