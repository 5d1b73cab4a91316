/*
 * Slides the shop in and out in two steps each way, the closing in reverse order. The authored
 * offsets are distances to the left and downwards, so they are negated to become positions.
 */
#include "ui/meta/shop/ui_shop.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"

namespace {

using engine::Axis;
using engine::TweenAnchoredPosition;

constexpr float kSlideSeconds = 0.3f;

}  // namespace

ENGINE_TYPE(UIShop);

void UIShop::Describe(engine::Type<UIShop>& type) {
    type.Base<UIScreen>()
        .Required("contents", &UIShop::contents)
        .Required("backgroundShop", &UIShop::backgroundShop)
        .Field("posXStarted", &UIShop::posXStarted)
        .Field("posMoveX", &UIShop::posMoveX)
        .Field("posYStarted", &UIShop::posYStarted)
        .Field("posYMove", &UIShop::posYMove);
}

void UIShop::Open() {
    // Both parts go to their hidden places first, so each opening slides the full way wherever the
    // last one ended.
    contents->SetAnchoredPosition({0, -posYStarted});
    backgroundShop->SetAnchoredPosition({-posXStarted, 0});
    // The contents start when the background arrives, so the whole opening takes 0.3 + 0.3 = 0.6
    // seconds.
    TweenAnchoredPosition(backgroundShop, Axis::X, -posMoveX, kSlideSeconds).OnComplete(this, [this] {
        TweenAnchoredPosition(contents, Axis::Y, -posYMove, kSlideSeconds);
    });
    UIScreen::Open();
}

void UIShop::Close() {
    engine::Sequence(this)
        .Append(TweenAnchoredPosition(contents, Axis::Y, -posYStarted, kSlideSeconds))
        .Append(TweenAnchoredPosition(backgroundShop, Axis::X, -posXStarted, kSlideSeconds))
        .OnComplete(this, [this] { UIScreen::Close(); });
}
