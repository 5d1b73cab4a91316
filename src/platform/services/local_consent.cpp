/*
 * Reads the stored consent answer at the start, and asks with a form only when there is none.
 * Callers wait on `answered`, which Store raises after saving.
 */
#include "platform/services/local_consent.h"

#include "engine/core/frame.h"
#include "engine/widgets/button.h"

namespace platform {

LocalConsent::LocalConsent(const std::string& folder)
    : file(folder, "consent.json"), answer(file.Read([](const engine::Data& data) { return data["given"].Bool(); })) {}

void LocalConsent::Finish(engine::Owner owner, Done done) {
    engine::Post(owner, [done = std::move(done)] { done(std::nullopt); });
}

void LocalConsent::ShowFormIfRequired(engine::Owner owner, Done done) {
    if (answer.has_value()) {
        Finish(owner, std::move(done));
        return;
    }
    // Requests made while the form is open queue up here and share it, so one tap finishes them
    // all.
    answered.AddOnce(this, [owner, done = std::move(done)] { Finish(owner, done); });
    if (!form) OpenForm();
}

void LocalConsent::OpenForm() {
    form.emplace("services/consent");
    form->Part<engine::Button>("Box/btnAccept").Clicked.Add(this, [this] { Store(true); });
    form->Part<engine::Button>("Box/btnRefuse").Clicked.Add(this, [this] { Store(false); });
}

void LocalConsent::Store(bool given) {
    // Set before the event is raised, so that whoever is told can already read the answer.
    answer = given;
    file.Write(engine::Format("{{\"given\": {}}}\n", given));
    form.reset();
    answered.Raise();
}

}  // namespace platform
