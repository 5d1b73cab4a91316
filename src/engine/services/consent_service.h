#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"

namespace engine {

/// Asks the player whether ads may be personalised, and remembers the answer.
class IConsentService {
public:
    /// Is given what went wrong, if anything did.
    using Done = std::function<void(std::optional<std::string> error)>;

    virtual ~IConsentService() = default;

    virtual void UpdateInformation(Owner owner, Done done) = 0;
    /// `done` comes when the form is dismissed, or was not needed.
    virtual void ShowFormIfRequired(Owner owner, Done done) = 0;
    /// Nothing until the player has answered, and where no form is required.
    virtual std::optional<bool> Answer() const = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace engine
