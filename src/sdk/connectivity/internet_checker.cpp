/*
 * Asks at intervals whether the device is online and acts on changes alone. The events sit in a
 * static Watch beside the instance, so others can subscribe before a checker exists. CheckInternet
 * sets the time of the next poll, then raises an event and adjusts the time factor if the status
 * differs.
 */
#include "sdk/connectivity/internet_checker.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/services/reachability.h"
#include "engine/services/service.h"

namespace Quorvel {
namespace {

struct Watch {
    engine::Ref<InternetChecker> instance;
    engine::Event<> connected;
    engine::Event<> disconnected;
};

}  // namespace

ENGINE_TYPE(InternetChecker);

void InternetChecker::Describe(engine::Type<InternetChecker>& type) {
    type.Field("intervalOnConnected", &InternetChecker::intervalOnConnected)
        .Field("intervalOnDisconnected", &InternetChecker::intervalOnDisconnected);
}

engine::Ref<InternetChecker> InternetChecker::Instance() {
    return engine::Static<Watch>().instance;
}

engine::Event<>& InternetChecker::OnInternetConnected() {
    return engine::Static<Watch>().connected;
}

engine::Event<>& InternetChecker::OnInternetDisconnected() {
    return engine::Static<Watch>().disconnected;
}

void InternetChecker::OnCreate() {
    engine::Static<Watch>().instance = this;
    GetObject().KeepAcrossScenes();
}

void InternetChecker::Update() {
    // Unscaled, because scaled time stands still while offline and the poll that ends this would
    // never come due.
    if (engine::Time::UnscaledNow() >= nextPoll) CheckInternet();
}

bool InternetChecker::CheckInternet() {
    const bool online = engine::Service<engine::IReachability>().IsOnline();
    nextPoll = engine::Time::UnscaledNow() + (online ? intervalOnConnected : intervalOnDisconnected);
    // The status starts as online, so a first poll announces something only when it finds the
    // device offline.
    if (online == std::exchange(lastStatus, online)) return online;

    if (online) {
        OnInternetConnected().Raise();
        engine::Time::ClearFactor(this);
    } else {
        OnInternetDisconnected().Raise();
        engine::Time::SetFactor(this, 0);
    }
    return online;
}

}  // namespace Quorvel
