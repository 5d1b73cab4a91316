/*
 * Keeps the no-ads switch and the consent answer as integers in the preferences, which each call
 * reads or writes directly.
 */
#include "sdk/ads/ad_data_handler.h"

#include "engine/storage/preferences.h"

namespace Quorvel::AdDataHandler {
namespace {

using engine::Preferences;

constexpr std::string_view kNoAds = "NoAds";
constexpr std::string_view kConsent = "gdpr_consent";
constexpr int kNoAnswer = -1;

}  // namespace

bool IsNoAds() {
    return Preferences::Current().GetInt(kNoAds) == 1;
}

void SetNoAds() {
    Preferences::Current().SetInt(kNoAds, 1);
}

std::optional<bool> GDPRConsent() {
    const int stored = Preferences::Current().GetInt(kConsent, kNoAnswer);
    // Consent has three states: -1 or a missing key is no answer, 0 a refusal and 1 a consent.
    return stored < 0 ? std::nullopt : std::optional(stored != 0);
}

void SetGDPRConsent(std::optional<bool> consent) {
    Preferences::Current().SetInt(kConsent, consent ? int{*consent} : kNoAnswer);
}

}  // namespace Quorvel::AdDataHandler
