#pragma once

#include "engine/widgets/text.h"

namespace Tidewrack {

/// A label for a level's number. Content joins `SetLevel` to a channel.
class UILevel final : public engine::Component {
public:
    static void Describe(engine::Type<UILevel>& type);

    void SetLevel(int level) { levelText->SetFormatted("{}", level); }

private:
    engine::Ref<engine::Text> levelText;
};

}  // namespace Tidewrack
