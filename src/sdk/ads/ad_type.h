#pragma once

namespace Quorvel {

/// Kinds of ad, and sets of them. `Banner` has no bit of its own: it is the two reward bits together.
enum class AdType { None = 0, Interstitial = 1, InterstitialReward = 2, VideoReward = 4, Banner = 6, AppOpen = 8 };

constexpr AdType operator|(AdType a, AdType b) {
    return static_cast<AdType>(static_cast<int>(a) | static_cast<int>(b));
}

/// All the bits of `kind` are in `set`.
constexpr bool Contains(AdType set, AdType kind) {
    return (set | kind) == set;
}

enum class RewardAdStatus { NoInternet, ShowVideoReward, ShowInterstitialReward, NoVideoNoInterstitialReward };

}  // namespace Quorvel
