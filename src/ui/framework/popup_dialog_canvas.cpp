/*
 * Shows a message by activating the dialog's object and hides it by deactivating it, with `isShow`
 * following both. Creation sets up the singleton first, then applies the authored `isShow` and
 * wires the close button to `Hide`.
 */
#include "ui/framework/popup_dialog_canvas.h"

#include "engine/scene/describe.h"

namespace Corvale::UI {

ENGINE_TYPE(PopupDialogCanvas);

void PopupDialogCanvas::Describe(engine::Type<PopupDialogCanvas>& type) {
    type.Field("isShow", &PopupDialogCanvas::isShow)
        .Required("text", &PopupDialogCanvas::text)
        .Required("btnClose", &PopupDialogCanvas::btnClose)
        .Operation("Show", &PopupDialogCanvas::Show)
        .Operation("Hide", &PopupDialogCanvas::Hide);
}

void PopupDialogCanvas::Show(const std::string& message) {
    // Set before the activation, so that an `OnCreate` run by it would not hide the dialog again.
    isShow = true;
    text->SetText(message);
    GetObject().SetActive(true);
}

void PopupDialogCanvas::Hide() {
    GetObject().SetActive(false);
    isShow = false;
}

void PopupDialogCanvas::OnCreate() {
    Singleton::OnCreate();
    if (!isDestroy) Instance()->Init();
    if (!isShow) Hide();
    btnClose->Clicked.Add(this, &PopupDialogCanvas::Hide);
}

}  // namespace Corvale::UI
