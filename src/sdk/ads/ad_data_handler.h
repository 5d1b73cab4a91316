#pragma once

#include <optional>

/// The stored ad settings.
namespace Quorvel::AdDataHandler {

bool IsNoAds();
void SetNoAds();

/// Nothing while the player has not answered.
std::optional<bool> GDPRConsent();
void SetGDPRConsent(std::optional<bool> consent);

}  // namespace Quorvel::AdDataHandler
