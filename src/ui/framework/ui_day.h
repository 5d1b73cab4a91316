#pragma once

#include "engine/scene/channel.h"
#include "engine/widgets/text.h"

/// Shows the number of the loaded level, counted from 1.
class UIDay final : public engine::Component {
public:
    static void Describe(engine::Type<UIDay>& type);

    void SetDay(int day) { txtDay->SetFormatted("{}", day); }

private:
    void OnCreate() override;

    engine::Ref<engine::Text> txtDay;
    engine::Ref<engine::IntEvent> levelLoaded;
};
