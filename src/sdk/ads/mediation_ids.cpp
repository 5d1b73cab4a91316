/*
 * Reads the network's key and ad unit ids from the current settings at each call.
 */
#include "sdk/ads/mediation_ids.h"

#include "engine/storage/settings.h"

namespace Quorvel::MediationIds {

const std::string& SdkKey() {
    return engine::Settings::Current()["mediationSdkKey"].Text();
}

const std::string& Unit(engine::AdFormat format) {
    // Indexed by the number of the format, so the order here must match `engine::AdFormat`.
    constexpr std::string_view kSettingByFormat[] = {"mediationInterstitialUnit", "mediationRewardedUnit",
                                                     "mediationAppOpenUnit", "mediationBannerUnit"};
    return engine::Settings::Current()[kSettingByFormat[static_cast<int>(format)]].Text();
}

}  // namespace Quorvel::MediationIds
