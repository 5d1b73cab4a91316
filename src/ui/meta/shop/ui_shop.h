#pragma once

#include "engine/scene/rect_transform.h"
#include "ui/framework/ui_screen.h"

/// The shop's screen. Its background slides in from the left and then its contents from below, on scaled time; it
/// stays open until both have slid out again.
class UIShop final : public Tidewrack::UIScreen {
public:
    static void Describe(engine::Type<UIShop>& type);

    void Open() override;
    void Close() override;

private:
    engine::Ref<engine::RectTransform> contents;
    engine::Ref<engine::RectTransform> backgroundShop;
    // How far to the left the background is, and how far down the contents are: when hidden, and when shown.
    float posXStarted = 0;
    float posMoveX = 0;
    float posYStarted = 0;
    float posYMove = 0;
};
