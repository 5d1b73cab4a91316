/*
 * Keeps a horizontal strip of elements centred on one of them. `Update` measures how far the
 * active elements are from `center`, scales and fades by that, marks the nearest as focused, and
 * then moves the content. During a drag the selection follows the focus; afterwards the content
 * glides toward `selectedIndex`, which the arrow buttons and `SetSelectedIndex` also change. The
 * distance vectors share the indices of `arrayOfElements`, so they must keep its length.
 */
#include "ui/meta/backpack/ui_horizontal_scroller.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"

namespace {

using engine::Button;
using engine::Vec2;

constexpr float kUnfocusedAlpha = 0.25f;
constexpr float kSnapDivisor = 1.2f;  ///< A jump falls short of its element by this factor.

}  // namespace

ENGINE_TYPE(UIHorizontalScroller);

void UIHorizontalScroller::Describe(engine::Type<UIHorizontalScroller>& type) {
    type.Found("scrollRect", &UIHorizontalScroller::scrollRect)
        .Field("snapSpeed", &UIHorizontalScroller::snapSpeed)
        .Field("center", &UIHorizontalScroller::center)
        .Field("elementSize", &UIHorizontalScroller::elementSize)
        .Field("elementShrinkage", &UIHorizontalScroller::elementShrinkage)
        .Field("minScale", &UIHorizontalScroller::minScale)
        .Field("startingIndex", &UIHorizontalScroller::startingIndex)
        .Field("stopMomentumOnEnd", &UIHorizontalScroller::stopMomentumOnEnd)
        .Field("scrollLeftButton", &UIHorizontalScroller::scrollLeftButton)
        .Field("scrollRightButton", &UIHorizontalScroller::scrollRightButton)
        .Field("onButtonClicked", &UIHorizontalScroller::onButtonClicked)
        .Field("onFocusChanged", &UIHorizontalScroller::onFocusChanged)
        .Operation("SetSelectedIndex", &UIHorizontalScroller::SetSelectedIndex);
}

engine::Object* UIHorizontalScroller::SelectedGameObject() const {
    // The focus may be `kNone`, or lie past the end after children were removed.
    return IsElement(focusedElementIndex) ? arrayOfElements[focusedElementIndex].Get() : nullptr;
}

void UIHorizontalScroller::UpdateChildrenList() {
    arrayOfElements.clear();
    for (const engine::Transform* child : ScrollingPanel().Children()) arrayOfElements.push_back(child->GetObject());
    // Resized along with the list, because `Update` indexes them unchecked. Children that arrive
    // later are not laid out here; that takes `UpdateChildren`.
    distReposition.resize(arrayOfElements.size());
    distance.resize(arrayOfElements.size());
}

void UIHorizontalScroller::UpdateChildren(int startingIndex, const Elements* elements) {
    if (elements) {
        arrayOfElements = *elements;
    } else {
        UpdateChildrenList();
    }
    const Vec2 middle(0.5f);
    const Vec2 size = elementSize->Size();
    focusedElementIndex = kNone;
    for (int i = 0; i < Count(); ++i) {
        AddListener(*arrayOfElements[i], i);
        engine::RectTransform& rect = engine::RectOf(arrayOfElements[i]->GetTransform());
        rect.SetPivot(middle);
        rect.SetAnchors(middle, middle);
        // Inactive elements take a slot too: at a width of 200, element 3 sits at 600 whether or
        // not 1 and 2 are shown.
        rect.SetLocalPosition({size.x * static_cast<float>(i), 0, 0});
        rect.SetSizeDelta(size);
        if (focusedElementIndex == kNone && IsShown(i)) focusedElementIndex = i;
    }
    distReposition.assign(arrayOfElements.size(), 0);
    distance.assign(arrayOfElements.size(), 0);
    selectedIndex = focusedElementIndex;
    if (startingIndex >= 0) SnapToElement(std::min(startingIndex, Count() - 1));
}

void UIHorizontalScroller::AddListener(const engine::Object& element, int index) {
    Button* button = element.Get<Button>();
    if (!button) return;
    // Clearing first keeps a repeated layout from raising the signal twice for one click. The
    // index is captured by value, so a new order needs a new `UpdateChildren`.
    button->Clicked.Clear();
    button->Clicked.Add(this, [this, index] { onButtonClicked.Raise(index); });
}

void UIHorizontalScroller::SnapToElement(int element) {
    // At a width of 240, element 3 gives -600, though its slot is at 720.
    MoveContentTo(-elementSize->Size().x / kSnapDivisor * static_cast<float>(element));
}

void UIHorizontalScroller::OnBeginDrag(const engine::PointerEvent& event) {
    isPointerDown = true;
    scrollRect->OnBeginDrag(event);
    selectedIndex = focusedElementIndex;
}

void UIHorizontalScroller::OnEndDrag(const engine::PointerEvent& event) {
    isPointerDown = false;
    scrollRect->OnEndDrag(event);
    selectedIndex = focusedElementIndex;
}

void UIHorizontalScroller::OnCreate() {
    if (!center) engine::Log::Error("Please define the RectTransform for the Center viewport of the scrollable area");
    if (!elementSize) elementSize = center;
    UpdateChildrenList();
    ScrollingPanel().ChildrenChanged.Add(this, &UIHorizontalScroller::UpdateChildrenList);
}

void UIHorizontalScroller::Start() {
    if (scrollLeftButton) scrollLeftButton->Require<Button>().Clicked.Add(this, &UIHorizontalScroller::ScrollLeft);
    if (scrollRightButton) scrollRightButton->Require<Button>().Clicked.Add(this, &UIHorizontalScroller::ScrollRight);
    UpdateChildren(startingIndex, &arrayOfElements);
}

void UIHorizontalScroller::Update() {
    if (arrayOfElements.empty()) return;
    // At 60 frames a second and a speed of 2 this is about 0.033, so an element 300 units away
    // comes 10 closer in this frame. The clamp to 1 keeps a long frame from overshooting.
    const float share = engine::Clamp01(engine::Time::Delta() * snapSpeed);
    const int focusedBefore = focusedElementIndex;
    FadeAndFocus(MeasureAndMagnify(), share);
    if (focusedElementIndex != focusedBefore) onFocusChanged.Raise(focusedElementIndex);

    if (isPointerDown) {
        selectedIndex = focusedElementIndex;
    } else if (IsElement(selectedIndex)) {
        MoveContentTo(ScrollingPanel().AnchoredPosition().x + distReposition[selectedIndex] * share);
    }
    // The first element right of the centre, or the last one left of it, means that the content
    // has run past its end.
    if (stopMomentumOnEnd && (WayToCenter(0) < 0 || WayToCenter(Count() - 1) > 0)) scrollRect->SetVelocity({});
}

float UIHorizontalScroller::WayToCenter(int index) const {
    return center->Position().x - arrayOfElements.at(index)->GetTransform().Position().x;
}

void UIHorizontalScroller::StepSelection(int direction) {
    for (int steps = 0; steps < Count(); ++steps) {
        // Adding twice the count keeps the sum from going negative even from `kNone`: with a
        // single element, -1 - 1 + 2 is 0. From 0 of 5, a step left gives 9 % 5 = 4.
        selectedIndex = (selectedIndex + direction + 2 * Count()) % Count();
        if (IsShown(selectedIndex)) return;
    }
}

float UIHorizontalScroller::MeasureAndMagnify() {
    float nearest = engine::kInfinity;
    for (int i = 0; i < Count(); ++i) {
        if (IsShown(i)) {
            distReposition[i] = WayToCenter(i);
            distance[i] = std::abs(distReposition[i]);
            nearest = std::min(nearest, distance[i]);
        }
        // With a shrinkage of 0.005, a distance of 50 gives 1 / 1.25 = 0.8, while 100 gives 0.67
        // and is held at 0.7. Inactive elements use their last measured distance.
        const Vec2 scale = glm::max(minScale, 1.0f / (elementShrinkage * distance[i] + 1.0f));
        arrayOfElements[i]->GetTransform().SetLocalScale({scale, 1});
    }
    return nearest;
}

void UIHorizontalScroller::FadeAndFocus(float nearest, float share) {
    for (int i = 0; i < Count(); ++i) {
        if (!IsShown(i)) continue;
        // Exact comparison works because `nearest` is a copy of one of these distances. On a tie
        // both fade in and the later one gets the focus; with no active element the focus stays as
        // it was.
        const bool isNearest = distance[i] == nearest;
        auto& group = arrayOfElements[i]->Require<engine::CanvasGroup>();
        group.SetAlpha(engine::Mix(group.Alpha(), isNearest ? 1 : kUnfocusedAlpha, share));
        if (isNearest) focusedElementIndex = i;
    }
}

void UIHorizontalScroller::MoveContentTo(float x) {
    ScrollingPanel().SetAnchoredPosition({x, ScrollingPanel().AnchoredPosition().y});
}
