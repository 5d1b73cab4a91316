/*
 * Edits a line of text while the field is selected; being selected is its only record of having
 * the keyboard. Typed text, Backspace and outside callers all go through SetText, which refreshes
 * the label before it raises the signal. Presses, keys and disabling go through SetEditing, which
 * keeps selection, keyboard and cursor in step.
 */
#include "engine/widgets/text_field.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/widgets/widget_queries.h"

namespace engine {

ENGINE_TYPE(TextField);

void TextField::Describe(Type<TextField>& type) {
    type.Base<Selectable>()
        .Required("label", &TextField::label)
        .Field("placeholder", &TextField::placeholder)
        .Field("text", &TextField::text)
        .Field("onValueChanged", &TextField::ValueChanged);
}

void TextField::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Show();
    ValueChanged.Raise(text);
}

void TextField::OnCreate() {
    Input& input = Input::Current();
    input.KeyPressed.Add(this, &TextField::OnKey);
    input.TextTyped.Add(this, [this](std::string_view typed) {
        if (IsSelected()) SetText(text + std::string(typed));
    });
    input.Pressed.Add(this, [this](const Pointer& pointer) {
        // A press on the field itself must not end the editing.
        if (IsSelected() && WidgetAt(pointer.position) != &GetObject()) SetEditing(false);
    });
    Show();
}

void TextField::OnDisable() {
    SetEditing(false);
    Selectable::OnDisable();
}

void TextField::SetEditing(bool editing) {
    // An idle field stops here, so disabling it does not take the keyboard from another one.
    if (editing == IsSelected()) return;
    SetSelected(editing);
    Input::Current().SetTypist(editing ? this : nullptr);
    Show();
}

void TextField::OnKey(std::string_view key) {
    if (!IsSelected()) return;
    if (key == "Return" || key == "Escape") {
        SetEditing(false);
    } else if (key == "Backspace" && !text.empty()) {
        // Bytes of the form 10xxxxxx belong to the character before them, so "é" loses both its
        // bytes at once.
        const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
        std::size_t last = text.size() - 1;
        while (last > 0 && continuesCharacter(text[last])) --last;
        SetText(text.substr(0, last));
    }
}

void TextField::Show() {
    if (label) label->SetText(IsSelected() ? text + '|' : text);
    if (placeholder) placeholder->SetEnabled(text.empty() && !IsSelected());
}

}  // namespace engine
