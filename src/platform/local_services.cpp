/*
 * Creates the local service providers and registers each under the engine interfaces it answers
 * for. The constructor does all the wiring and keeps plain pointers to those that the other
 * methods reach into later.
 */
#include "platform/local_services.h"

#include "engine/services/service.h"
#include "platform/services/event_journal.h"
#include "platform/services/local_consent.h"
#include "platform/services/local_mediation.h"
#include "platform/services/local_notifications.h"
#include "platform/services/local_reachability.h"
#include "platform/services/local_remote_values.h"
#include "platform/services/local_second_network.h"
#include "platform/services/vibration_motor.h"

namespace platform {
namespace {

// Makes one provider and registers that same object under each interface in turn. The shared
// pointer made here ends with the call, so the returned pointer is good only while a registration
// keeps the provider alive.
template <class Provider, class... Interfaces, class... Args>
Provider* Install(Args&&... args) {
    const auto provider = std::make_shared<Provider>(std::forward<Args>(args)...);
    (engine::Provide<Interfaces>(provider), ...);
    return provider.get();
}

}  // namespace

LocalServices::LocalServices(const std::string& profileFolder) {
    using namespace engine;
    reachability = Install<LocalReachability, IReachability>();
    journal = Install<EventJournal, IAnalyticsService, IAttributionService>(profileFolder);
    consent = Install<LocalConsent, IConsentService>(profileFolder);
    // Both ad networks below are handed this one stage, so an ad from either counts as busy for
    // the other.
    ads = &Static<AdStage>();
    Install<LocalMediation, IMediationNetwork>(*ads);
    Install<LocalSecondNetwork, ISecondAdNetwork>(*ads);
    Install<LocalRemoteValues, IRemoteValues>(profileFolder);
    Install<LocalNotifications, INotificationService>(profileFolder);
    Install<VibrationMotor, IHaptics>();
}

bool LocalServices::IsAskingForConsent() const {
    return consent->IsFormOpen();
}

void LocalServices::SetOnline(bool online) {
    reachability->online = online;
}

}  // namespace platform
