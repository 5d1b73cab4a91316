#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace Quorvel::Skitterden {

/// Hands out the places on a person's face, the last authored first. It goes on the head.
class SpiderOnFaceManager final : public engine::Component {
public:
    static void Describe(engine::Type<SpiderOnFaceManager>& type);

    bool IsFull() const { return availableTransforms.empty(); }
    /// Throws when it is full.
    engine::Transform& GetPosition();
    void ReturnPosition(engine::Transform& position) { availableTransforms.push_back(position); }

private:
    void OnCreate() override { availableTransforms = positions; }

    std::vector<engine::Ref<engine::Transform>> positions;
    std::vector<engine::Ref<engine::Transform>> availableTransforms;  ///< A stack.
};

/// One place on a face, from its taking until it is given back.
class FaceSlot {
public:
    /// Null while none is held, and once the face is gone.
    engine::Transform* Get() const { return position; }
    void Take(SpiderOnFaceManager& from);
    /// Does nothing while none is held.
    void GiveBack();

private:
    engine::Ref<SpiderOnFaceManager> manager;
    engine::Ref<engine::Transform> position;
};

}  // namespace Quorvel::Skitterden
