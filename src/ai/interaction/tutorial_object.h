#pragma once

#include "engine/widgets/world_text.h"

namespace Corvale::Hushnook {

/// The hint that hangs over a ride.
class TutorialObject final : public engine::Component {
public:
    static void Describe(engine::Type<TutorialObject>& type);

    /// Keeps the authored text.
    void SetBeginTutorial() {}
    void SetBeginTutorial(std::string text) { textTutorial->SetText(std::move(text)); }

private:
    engine::Ref<engine::WorldText> textTutorial;
};

}  // namespace Corvale::Hushnook
