#include "engine/scene/describe.h"

namespace Quorvel::Skitterden {

/// Keeps its object, which has to be a root, across scene unloads.
class DontDestroyOnLoadMe final : public engine::Component {
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
};

ENGINE_TYPE(DontDestroyOnLoadMe);

}  // namespace Quorvel::Skitterden
