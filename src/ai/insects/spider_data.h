#pragma once

#include "ai/behaviour/blackboard.h"
#include "ai/insects/spider_on_face_manager.h"

namespace Quorvel::Skitterden {

/// For the nodes that leap at a face, or past it.
class ISpiderOnFaceData : public virtual Tidewrack::BT::ITargetData {
public:
    /// The target's, or null.
    SpiderOnFaceManager* GetSpiderOnFaceManager() const { return spiderOnFaceManager; }
    void SetSpiderOnFaceManager(SpiderOnFaceManager* value) { spiderOnFaceManager = value; }
    /// The place on that face which it has reserved for the run-up.
    FaceSlot& PositionTransform() { return positionTransform; }

private:
    engine::Ref<SpiderOnFaceManager> spiderOnFaceManager;
    FaceSlot positionTransform;
};

/// The blackboard that all the nodes of one spider share.
struct SpiderData final : Tidewrack::BT::IWasHitData, Tidewrack::BT::ISeekData, ISpiderOnFaceData {};

}  // namespace Quorvel::Skitterden
