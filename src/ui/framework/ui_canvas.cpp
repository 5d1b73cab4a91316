/*
 * Keeps an object active while its canvas is open, and records that in `isOpened`. Opening
 * activates the object before the transition starts, so there is something to animate, while
 * closing leaves it active until the transition calls back. Creation applies the initial state
 * through the quick operations, and only then listens to the channels.
 */
#include "ui/framework/ui_canvas.h"

#include "engine/scene/describe.h"

namespace Tidewrack {

ENGINE_TYPE(UICanvas);

void UICanvas::Describe(engine::Type<UICanvas>& type) {
    type.Field("initialClose", &UICanvas::initialClose)
        .Field("setAsLastSiblingOnOpened", &UICanvas::setAsLastSiblingOnOpened)
        .Field("soundPlayer", &UICanvas::soundPlayer)
        .Field("transition", &UICanvas::transition)
        .Field("openEvent", &UICanvas::openEvent)
        .Field("closeEvent", &UICanvas::closeEvent)
        .Operation("Open", &UICanvas::Open)
        .Operation("Close", &UICanvas::Close);
}

void UICanvas::Open() {
    // An unset `isOpened` equals neither true nor false, so the first call gets past this test and
    // the one in `Close`, whichever state is wanted.
    if (isOpened == true) return;
    SetShown(true);
    if (transition && skipTransition) {
        transition->QuickOpen(ShowLater(true));
    } else if (transition) {
        transition->Open(ShowLater(true));
    }
    skipTransition = false;
}

void UICanvas::Close() {
    if (isOpened == false) return;
    if (!transition) {
        SetShown(false);
    } else if (skipTransition) {
        transition->QuickClose(ShowLater(false));
    } else {
        transition->Close(ShowLater(false));
    }
}

void UICanvas::OnCreate() {
    skipTransition = true;
    if (initialClose) {
        Close();
    } else {
        Open();
    }
    // `Close` does not clear the flag itself; left set, it would make the next operation skip its
    // transition too.
    skipTransition = false;
    if (openEvent) openEvent->Register(this, &UICanvas::Open);
    if (closeEvent) closeEvent->Register(this, &UICanvas::Close);
}

void UICanvas::OnDestroy() {
    if (openEvent) openEvent->Unregister(this);
    if (closeEvent) closeEvent->Unregister(this);
}

void UICanvas::OnEnable() {
    // Activation through `SetShown` leads here, so each opening from a hidden state moves the
    // canvas to the end of its siblings.
    if (setAsLastSiblingOnOpened) GetTransform().SetAsLastSibling();
}

void UICanvas::SetShown(bool shown) {
    isOpened = shown;
    GetObject().SetActive(shown);
}

std::function<void()> UICanvas::ShowLater(bool shown) {
    return [self = engine::Ref(this), shown] {
        if (self) self->SetShown(shown);
    };
}

}  // namespace Tidewrack
