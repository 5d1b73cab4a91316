/*
 * Drives one canvas group's alpha to 1 to open and to 0 to close. The timed operations hand `Fade`
 * a duration, an ease and ownership of the callback, while the quick ones go through `Jump`.
 */
#pragma once

#include "engine/math/ease.h"
#include "engine/widgets/canvas_group.h"
#include "ui/framework/transition.h"

namespace Quorvel::Skitterden {

/// Fades a canvas group in and out, on unscaled time.
class FadeTransition final : public Transition {
public:
    static void Describe(engine::Type<FadeTransition>& type);

    void Open(Callback callback) override { Fade(1, openDuration, openEase, std::move(callback)); }
    void QuickOpen(Callback callback) override { Jump(1, callback); }
    void Close(Callback callback) override { Fade(0, closeDuration, closeEase, std::move(callback)); }
    void QuickClose(Callback callback) override { Jump(0, callback); }

private:
    void Fade(float alpha, float seconds, engine::Ease ease, Callback callback);
    // Borrows the callback, since a quick operation runs it before returning and has no need to
    // keep it.
    void Jump(float alpha, const Callback& callback);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    float openDuration = 0.3f;
    float closeDuration = 0.3f;
    engine::Ease openEase = engine::Ease::OutQuad;
    engine::Ease closeEase = engine::Ease::OutQuad;
};

}  // namespace Quorvel::Skitterden
