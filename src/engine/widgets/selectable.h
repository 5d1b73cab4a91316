#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_event.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class TransitionMode { None, ColorTint };

/// The tint of each state.
struct ColorBlock {
    static void Describe(Type<ColorBlock>& type);

    /// Opaque black for a value that is no state. `colorMultiplier` is not applied.
    Color Of(SelectionState state) const;

    Color normal;
    Color highlighted{0.96f, 0.96f, 0.96f};
    Color pressed{0.84f, 0.84f, 0.88f};
    Color selected;
    Color disabled{0.6f, 0.6f, 0.66f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

/// A widget that answers a finger with a tint and a squeeze. One that is not interactable still blocks.
class Selectable : public Component, public PointerHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    Ref<Graphic> TargetGraphic() const { return targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> value);
    TransitionMode GetTransitionMode() const { return transition; }
    const ColorBlock& Colors() const { return colors; }
    SelectionState State() const;

    /// The scale that it is drawn at. Its transform is left alone, so tweens of that never meet it.
    float Squeeze() const { return squeeze.Value(); }

    /// Does what a tap would, if it is interactable and enabled.
    void Press();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Shows a new state: tints the target graphic.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void SetSelected(bool value);
    bool IsSelected() const { return selected; }

private:
    virtual void OnPressed() = 0;

    void ShowState(bool instant = false);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    TransitionMode transition = TransitionMode::ColorTint;
    ColorBlock colors;
    float pressedScale = 0.92f;

    int pointersDown = 0;
    bool hovered = false;
    bool selected = false;
    bool squeezed = false;
    Glide<float> squeeze{1};
};

}  // namespace engine
