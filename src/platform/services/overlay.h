#pragma once

#include "engine/scene/content.h"
#include "engine/scene/object.h"

namespace platform {

/// A screen of a local service, made from a template. It is there, whichever scenes come and go, as long as this is.
class Overlay {
public:
    explicit Overlay(std::string_view path)
        : object(engine::Instantiate(engine::Content::Current().Load<engine::Object>(path))) {
        object->KeepAcrossScenes();
    }
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    ~Overlay() {
        if (!object) return;
        object->SetActive(false);
        engine::Destroy(object);
    }

    /// The `T` on the descendant at `path`, which has to be there.
    template <class T>
    T& Part(std::string_view path) const {
        return engine::Ref<engine::Transform>(object->GetTransform().Find(path))->Require<T>();
    }

private:
    engine::Ref<engine::Object> object;
};

}  // namespace platform
