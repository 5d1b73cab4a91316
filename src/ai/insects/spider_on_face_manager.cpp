/*
 * A slot takes a place off the manager's stack and pushes the same place back when it gives it up,
 * so a place on loan is not on offer.
 */
#include "ai/insects/spider_on_face_manager.h"

#include "engine/scene/describe.h"

namespace Quorvel::Skitterden {

using namespace engine;

ENGINE_TYPE(SpiderOnFaceManager);

void SpiderOnFaceManager::Describe(Type<SpiderOnFaceManager>& type) {
    type.Field("positions", &SpiderOnFaceManager::positions);
}

Transform& SpiderOnFaceManager::GetPosition() {
    if (IsFull()) throw std::logic_error(Path() + " has no free place");
    Transform& position = *availableTransforms.back();
    availableTransforms.pop_back();
    return position;
}

void FaceSlot::Take(SpiderOnFaceManager& from) {
    // Without this a second `Take` would drop the old place, which would never return to its
    // stack.
    GiveBack();
    manager = from;
    position = from.GetPosition();
}

void FaceSlot::GiveBack() {
    if (manager && position) manager->ReturnPosition(*position);
    position = nullptr;
}

}  // namespace Quorvel::Skitterden
