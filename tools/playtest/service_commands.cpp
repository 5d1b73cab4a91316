/*
 * Works the local services: ads, the consent form, the network and the event journal. Enter
 * combines them with stepping to get from the start to a level, while a listener on the journal
 * gathers events until a script asks for them.
 */
#include "engine/scene/scenes.h"
#include "platform/services/ad_stage.h"
#include "platform/services/event_journal.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

/// The analytics events that nobody has asked for yet.
struct UnreadEvents final : engine::Tracked {
    void Add(std::string_view name, std::string_view parameters) {
        list.push_back({{"name", name}, {"params", Json::parse(parameters)}});
    }

    Json list = Json::array();
};

/// Accepts the consent form and sits out the splash, until a level is on show.
void Enter(Driver& driver, platform::LocalServices& services) {
    constexpr int kLongestStartSeconds = 60;
    // The mode is Watch only for the wait; the script's own returns below, before the check that
    // may throw.
    const platform::AdMode mode = std::exchange(services.Ads().mode, platform::AdMode::Watch);
    // The master scene and a level, without the splash.
    const engine::Scenes& scenes = engine::Scenes::Current();
    const auto entered = [&] { return scenes.Find(1) && !scenes.Find(0) && scenes.Loaded().size() > 1; };
    for (int tenths = 0; tenths < 10 * kLongestStartSeconds && !entered(); ++tenths) {
        // Refused while the button cannot be pressed yet; the answer is dropped, and the next
        // round tries again.
        if (services.IsAskingForConsent()) driver.Execute("tap btnAccept");
        driver.Wait(0.1);
    }
    driver.Wait(2);  // The overlay fades.
    services.Ads().mode = mode;
    if (!entered()) throw std::runtime_error("no level has been loaded");
}

}  // namespace

Json ShownAd(const platform::LocalServices& services) {
    constexpr const char* kNameByFormat[] = {"interstitial", "rewarded", "appOpen"};
    // An ad takes precedence over the consent form. The names must keep the order of the format's
    // values, which index them.
    if (const auto format = services.Ads().Showing()) return kNameByFormat[static_cast<int>(*format)];
    return services.IsAskingForConsent() ? Json("consent") : Json();
}

void DefineServiceCommands(Driver& driver) {
    platform::LocalServices& services = driver.Game().Services();
    driver.DefineAction("ads", [&services](Arguments& arguments) {
        // The words must keep the order of AdMode's values, because the index is cast.
        services.Ads().mode = platform::AdMode(arguments.Choice({"manual", "watch", "skip", "fail", "empty"}));
    });
    driver.DefineAction("enter", [&](Arguments&) { Enter(driver, services); });
    driver.DefineAction("network", [&services](Arguments& arguments) { services.SetOnline(arguments.OnOrOff()); });

    UnreadEvents& unread = engine::Static<UnreadEvents>();
    services.Journal().EventLogged.Add(&unread, &UnreadEvents::Add);
    driver.Define("events", [&unread](Arguments&) {
        // The list is swapped for an empty one, so each event is reported once.
        return Json{{"events", std::exchange(unread.list, Json::array())}};
    });
}

}  // namespace playtest
