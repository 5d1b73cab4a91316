#pragma once

#include "engine/core/event.h"
#include "engine/services/consent_service.h"
#include "platform/services/overlay.h"
#include "platform/services/profile_file.h"

namespace platform {

/// Asks once, with a form that lies over the running game, and keeps the answer in the profile's consent.json.
class LocalConsent final : public engine::Tracked, public engine::IConsentService {
public:
    explicit LocalConsent(const std::string& folder);

    void UpdateInformation(engine::Owner owner, Done done) override { Finish(owner, std::move(done)); }
    void ShowFormIfRequired(engine::Owner owner, Done done) override;
    std::optional<bool> Answer() const override { return answer; }
    /// After a refusal too: the ads are then not personalised.
    bool CanRequestAds() const override { return answer.has_value(); }

    bool IsFormOpen() const { return form.has_value(); }

private:
    static void Finish(engine::Owner owner, Done done);
    void OpenForm();
    void Store(bool given);

    ProfileFile file;
    std::optional<bool> answer;
    std::optional<Overlay> form;
    engine::Event<> answered;
};

}  // namespace platform
