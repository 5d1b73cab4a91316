#pragma once

#include <vector>

#include "engine/scene/rect_transform.h"
#include "engine/scene/signal.h"
#include "engine/widgets/scroll_area.h"

/// Makes a carousel of a scroll area: the children of its content shrink and fade with their distance from `center`,
/// and when the finger lets go the nearest one glides there. Every element needs a `CanvasGroup`.
class UIHorizontalScroller final : public engine::Component, public engine::DragHandler {
public:
    using Elements = std::vector<engine::Ref<engine::Object>>;

    static constexpr int kNone = -1;

    static void Describe(engine::Type<UIHorizontalScroller>& type);

    /// The element nearest the centre.
    int FocusedElementIndex() const { return focusedElementIndex; }
    /// The element that the content glides to.
    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int index) { selectedIndex = index; }
    /// The focused element, or null.
    engine::Object* SelectedGameObject() const;
    engine::RectTransform* Center() const { return center; }
    void SetCenter(engine::Ref<engine::RectTransform> value) { center = value; }
    engine::RectTransform& ScrollingPanel() const { return *scrollRect->GetContent(); }

    void UpdateChildrenList();
    /// Lays out `elements`, or without them the content's children, and selects the first active one.
    void UpdateChildren(int startingIndex, const Elements* elements);
    /// Has the element's button, if it has one, raise `onButtonClicked` in place of its other handlers.
    void AddListener(const engine::Object& element, int index);
    /// Jumps most of the way to an element, and leaves the selection as it is.
    void SnapToElement(int element);
    void ScrollLeft() { StepSelection(-1); }
    void ScrollRight() { StepSelection(1); }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    engine::Signal<int> onButtonClicked;
    engine::Signal<int> onFocusChanged;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    int Count() const { return static_cast<int>(arrayOfElements.size()); }
    bool IsElement(int index) const { return index >= 0 && index < Count(); }
    bool IsShown(int index) const { return arrayOfElements[index]->IsActiveInHierarchy(); }
    /// How far the element is to the left of the centre now.
    float WayToCenter(int index) const;
    void StepSelection(int direction);
    /// Returns the distance of the nearest active element.
    float MeasureAndMagnify();
    void FadeAndFocus(float nearest, float share);
    void MoveContentTo(float x);

    engine::Ref<engine::ScrollArea> scrollRect;
    float snapSpeed = 2;  ///< Of the glide and the fades, per second.
    engine::Ref<engine::RectTransform> center;
    engine::Ref<engine::RectTransform> elementSize;  ///< `center` unless set.
    engine::Vec2 elementShrinkage{0.005f};
    engine::Vec2 minScale{0.7f};
    int startingIndex = kNone;
    bool stopMomentumOnEnd = true;
    engine::Ref<engine::Object> scrollLeftButton;
    engine::Ref<engine::Object> scrollRightButton;

    Elements arrayOfElements;
    std::vector<float> distReposition;  ///< Each element's `WayToCenter` when it was last active.
    std::vector<float> distance;
    bool isPointerDown = false;
    int focusedElementIndex = 0;
    int selectedIndex = 0;
};
