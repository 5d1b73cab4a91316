#pragma once

#include <string>

#include "engine/services/mediation_network.h"

/// The mediation network's settings.
namespace Quorvel::MediationIds {

/// A secret: never log it.
const std::string& SdkKey();
const std::string& Unit(engine::AdFormat format);

}  // namespace Quorvel::MediationIds
