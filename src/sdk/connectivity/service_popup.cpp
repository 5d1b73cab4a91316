/*
 * Opens and closes a panel through a motion that is set up once. Opening activates the object
 * before the motion starts; closing deactivates it after the motion has ended, so that it stays
 * visible until then.
 */
#include "sdk/connectivity/service_popup.h"

#include "engine/scene/describe.h"

namespace Quorvel {
namespace {

constexpr float kSeconds = 0.3f;

}  // namespace

ENGINE_TYPE(ServicePopup);

void ServicePopup::Describe(engine::Type<ServicePopup>& type) {
    type.Field("initialClose", &ServicePopup::initialClose)
        .Field("background", &ServicePopup::background)
        .Field("container", &ServicePopup::container)
        .Operation("Open", &ServicePopup::Open)
        .Operation("Close", &ServicePopup::Close);
}

void ServicePopup::Start() {
    GetObject().SetActive(!initialClose);
}

void ServicePopup::Initialize() {
    // Both OnCreate and Open come here; a second pass would hook Close to the background twice.
    if (motion.IsInitialized()) return;
    motion.Initialize(background ? &background->Require<engine::Image>() : nullptr, container);
    if (background) background->Clicked.Add(this, &ServicePopup::Close);
}

void ServicePopup::Open() {
    Initialize();
    GetObject().SetActive(true);
    motion.Open(kSeconds);
}

void ServicePopup::Close() {
    motion.Close(kSeconds, this, [this] { GetObject().SetActive(false); });
}

}  // namespace Quorvel
