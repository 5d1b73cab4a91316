/*
 * Sets a label's text and resizes its plate by the label's change in width. Both original sizes
 * are captured once, before the first text is set, and later widths are computed from them, so
 * repeated calls do not add up.
 */
#include "ui/framework/text_with_background.h"

#include "engine/scene/describe.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Tidewrack {

ENGINE_TYPE(TextWithBackground);

void TextWithBackground::Describe(engine::Type<TextWithBackground>& type) {
    type.Required("label", &TextWithBackground::label)
        .Required("backgroundRect", &TextWithBackground::backgroundRect)
        .Field("contentSizeFitter", &TextWithBackground::contentSizeFitter);
}

void TextWithBackground::SetText(std::string_view text) {
    Initialize();
    label->SetText(text);
    // Has to run before the size is read, or the growth could be that of the previous text.
    if (contentSizeFitter) contentSizeFitter->LayOut();
    // If the label was 100 wide and is now 130, a plate of 140 becomes 170; a shorter text gives a
    // negative growth and narrows it.
    const float growth = engine::RectOf(*label).Size().x - textInitialSize.x;
    backgroundRect->SetSizeDelta(
        QuorvelExtensions::Set(backgroundInitialSize, {.x = backgroundInitialSize.x + growth}));
}

void TextWithBackground::Initialize() {
    if (std::exchange(initialized, true)) return;
    backgroundInitialSize = backgroundRect->SizeDelta();
    textInitialSize = engine::RectOf(*label).Size();
}

}  // namespace Tidewrack
