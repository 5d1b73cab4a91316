#pragma once

#include "engine/scene/signal.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/text.h"

namespace engine {

/// One line to type into. A tap gives it the keyboard; Return, Escape or a press elsewhere takes it away.
class TextField final : public Selectable {
public:
    static void Describe(Type<TextField>& type);

    const std::string& GetText() const { return text; }
    /// Raises `ValueChanged` if that is a change.
    void SetText(std::string value);

    Signal<std::string> ValueChanged;  ///< "onValueChanged" in content.

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPressed() override { SetEditing(true); }

    void SetEditing(bool editing);
    void OnKey(std::string_view key);
    void Show();

    Ref<Text> label;
    Ref<Graphic> placeholder;  ///< Shown while it is empty and idle.
    std::string text;
};

}  // namespace engine
