/*
 * Plays one full-screen ad at a time over a suspended world. Show posts the request, Open puts up
 * the panel and suspends the world, Advance counts the seconds, and Close reports the outcome and
 * lets the world run again. The optional `current` is the whole state: it is set exactly while an
 * ad is up.
 */
#include "platform/services/ad_stage.h"

#include "engine/core/frame.h"
#include "engine/scene/world.h"
#include "engine/services/reachability.h"
#include "engine/services/service.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace platform {
namespace {

using engine::AdFormat;
using engine::World;

constexpr float kRewardedSeconds = 3;
constexpr float kUnrewardedSeconds = 1;
// Shorter than both lengths above, so a skipped ad is reported as not played out.
constexpr float kSkipSeconds = 0.5f;

// Indexed by the value of AdFormat, so the order has to match that enum.
constexpr std::string_view kPanelByFormat[] = {"services/interstitial", "services/rewarded", "services/app-open"};

}  // namespace

AdStage::Performance::Performance(AdFormat format, Audience audience)
    : format(format), audience(std::move(audience)), panel(kPanelByFormat[static_cast<int>(format)]) {
    ShowProgress();
}

float AdStage::Performance::Length() const {
    return format == AdFormat::Rewarded ? kRewardedSeconds : kUnrewardedSeconds;
}

void AdStage::Performance::ShowProgress() const {
    if (format != AdFormat::Rewarded) return;
    panel.Part<engine::Image>("Progress/Fill").SetFill(seconds / Length());
    auto& label = panel.Part<engine::Text>("Progress/Label");
    if (seconds < Length()) {
        // Rounded up so that the count never shows 0 before the reward: at 0.4 of 3 seconds, 2.6
        // is left and it reads 3.
        label.SetFormatted("Reward in {}", std::ceil(Length() - seconds));
    } else {
        label.SetText("Reward earned!");
    }
}

AdStage::AdStage() {
    // The ordinary step would not do, because the world is suspended for as long as an ad has
    // seconds to count.
    World::Current().SuspendedStep.Add(this, &AdStage::Advance);
}

bool AdStage::HasFill() const {
    return mode != AdMode::Empty && engine::Service<engine::IReachability>().IsOnline();
}

std::optional<AdFormat> AdStage::Showing() const {
    return current ? std::optional(current->format) : std::nullopt;
}

void AdStage::Show(AdFormat format, Audience audience) {
    // Posted calls wait while an ad is up, so this has to be asked now as well as then.
    const bool busy = current.has_value();
    engine::Post(audience.owner, [=, this] {
        // `current` is asked again because an earlier request posted in the same frame may have
        // opened an ad by now.
        if (busy || current || mode == AdMode::Fail) {
            audience.failed();
        } else {
            Open(format, audience);
        }
    });
}

void AdStage::Open(AdFormat format, const Audience& audience) {
    current.emplace(format, audience);
    current->panel.Part<engine::Button>("btnCloseAd").Clicked.Add(this, &AdStage::Close);
    World::Current().SetSuspended(true);
    audience.displayed();
}

void AdStage::Advance(float seconds) {
    if (!current) return;
    current->seconds += seconds;
    current->ShowProgress();
    if ((mode == AdMode::Watch && current->seconds >= current->Length()) ||
        (mode == AdMode::Skip && current->seconds >= kSkipSeconds)) {
        Close();
    }
}

void AdStage::Close() {
    const bool playedOut = current->seconds >= current->Length();
    // The callback is copied out and the result worked out beforehand, because the reset below
    // destroys the audience along with the panel.
    engine::Post(current->audience.owner, [closed = current->audience.closed, playedOut] { closed(playedOut); });
    current.reset();
    World::Current().SetSuspended(false);
}

}  // namespace platform
