#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"

namespace Tidewrack {

/// A label whose plate widens with its text, keeping the margin that it was authored with.
class TextWithBackground final : public engine::Component {
public:
    static void Describe(engine::Type<TextWithBackground>& type);

    const std::string& GetText() const { return label->GetText(); }
    void SetText(std::string_view text);

private:
    void Initialize();

    engine::Ref<engine::Text> label;
    engine::Ref<engine::RectTransform> backgroundRect;
    engine::Ref<engine::SizeFitter> contentSizeFitter;  ///< On the label.

    engine::Vec2 backgroundInitialSize;
    engine::Vec2 textInitialSize;
    bool initialized = false;
};

}  // namespace Tidewrack
