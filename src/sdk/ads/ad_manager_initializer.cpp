#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"

namespace Quorvel::Skitterden {

/// Runs the ad system's start-up once more, for a scene that wants that. The manager has to exist already.
class AdManagerInitializer final : public engine::Component {
private:
    void Start() override { AdManager::Instance()->Init(); }
};

ENGINE_TYPE(AdManagerInitializer);

}  // namespace Quorvel::Skitterden
