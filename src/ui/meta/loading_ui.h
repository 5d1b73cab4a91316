#pragma once

#include "engine/widgets/image.h"
#include "ui/framework/ui_canvas.h"

/// The cover over a change of level. It fades on scaled time, and tells of the end of each fade.
class LoadingUI final : public Tidewrack::UICanvas {
public:
    static void Describe(engine::Type<LoadingUI>& type);

    void Open() override;
    void Close() override;

private:
    void OnCreate() override;
    void StopFades();
    void OnFadedOut();
    engine::Routine Spin();

    float loadingIndicatorSpeed = 0;  ///< Degrees a second, clockwise.
    engine::Ref<engine::Image> loadingIndicator;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::BoolEvent> loadingTransitionCompletedEvent;  ///< False once covered, true once uncovered.
};
