/*
 * Sizes and places widgets from their children, once a frame in the layout phase. Deeper rules run
 * first, so a parent measures children that have already settled. A group or grid reports its
 * preferred size, which a size fitter can turn into the real one. Sizes and positions are written
 * only when they differ.
 */
#include "engine/widgets/layout.h"

#include "engine/core/frame.h"
#include "engine/scene/describe.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

/// Null for a child that takes no part in layout.
RectTransform* ActiveRect(Transform* child) {
    // The cast also gives null for a child with a plain transform.
    return child->GetObject().IsActiveSelf() ? dynamic_cast<RectTransform*>(child) : nullptr;
}

}  // namespace

/// Applies the enabled rules once a frame, deepest first.
class LayoutRule::Pass : public Tracked {
public:
    Pass() { During(Phase::Layout).Add(this, &Pass::Run); }

private:
    void Run() {
        order.clear();
        // Negated depths sort the deepest first: 3 becomes -3 and precedes -1. Equal depths go by
        // stage, then by their place in the list.
        for (LayoutRule* rule : All()) order.push_back({-rule->GetTransform().Depth(), rule->Stage(), order.size()});
        std::ranges::sort(order);
        // The indices refer to the list as it was when they were gathered, so laying out must not
        // add or remove rules.
        for (const auto& [depth, stage, index] : order) All()[index]->LayOut();
    }

    // A member, so that clearing it keeps its memory for the next frame.
    std::vector<std::tuple<int, int, std::size_t>> order;
};

void LayoutRule::OnEnable() {
    // Makes sure that the pass exists once there is a rule to run.
    Static<Pass>();
    Join();
}

ENGINE_TYPE(SizeFitter);

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Field("horizontal", &SizeFitter::horizontal).Field("vertical", &SizeFitter::vertical);
}

void SizeFitter::LayOut() {
    RectTransform& rect = RectOf(*this);
    // The two flags act as factors of 0 or 1, so an axis that is switched off does not grow.
    const Vec2 growth = (Require<Measurable>().PreferredSize() - rect.Size()) * Vec2(horizontal, vertical);
    // Adding the difference, rather than setting the size, leaves whatever the anchors contribute
    // in place.
    if (growth != Vec2()) rect.SetSizeDelta(rect.SizeDelta() + growth);
}

ENGINE_TYPE(LayoutGroup);

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("vertical", &LayoutGroup::vertical)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("align", &LayoutGroup::align);
}

Vec2 LayoutGroup::PreferredSize() const {
    // The flag serves as an axis index: 0 is x, 1 is y, and one minus it is the axis across.
    const int along = vertical;
    Vec2 size;
    float gap = 0;
    for (Transform* child : GetTransform().Children()) {
        const RectTransform* rect = ActiveRect(child);
        if (!rect) continue;
        // The exchange yields no gap for the first child and the spacing from then on: three
        // children of 50 with a spacing of 10 take 170.
        size[along] += std::exchange(gap, spacing) + rect->Size()[along];
        size[1 - along] = std::max(size[1 - along], rect->Size()[1 - along]);
    }
    return size + 2.0f * padding;
}

void LayoutGroup::LayOut() {
    const int along = vertical;
    const Rect own = RectOf(*this).LocalRect();
    const Vec2 line = PreferredSize() - 2.0f * padding;
    // The alignment shares out the room left over. In a width of 300 with padding 10 and a line of
    // 170, 110 are left, so 0.5 starts the line at 65.
    const Vec2 lineMin = own.min + padding + (own.Size() - 2.0f * padding - line) * align;
    float passed = 0;
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect = ActiveRect(child);
        if (!rect) continue;
        const Vec2 size = rect->Size();
        Vec2 corner = (line - size) * align;
        // Along the line the aligned value is replaced by the running distance. A column counts
        // down from its top, because y points up.
        corner[along] = vertical ? line.y - passed - size.y : passed;
        passed += size[along] + spacing;
        // A position is that of the pivot, so the pivot's offset is added to the corner.
        const Vec3 position{lineMin + corner + size * rect->Pivot(), 0};
        if (position != rect->LocalPosition()) rect->SetLocalPosition(position);
    }
}

ENGINE_TYPE(GridLayout);

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Required("cell", &GridLayout::cell);
}

Vec2 GridLayout::PreferredSize() const {
    const int columns = Columns();
    const auto count = std::ranges::count_if(GetTransform().Children(), ActiveRect);
    // Rounds the rows up: 7 children in 3 columns need 3 rows, and none need 0.
    return cell * Vec2(columns, (count + columns - 1) / columns);
}

void GridLayout::LayOut() {
    const int columns = Columns();
    const Rect own = RectOf(*this).LocalRect();
    // The middle of the top left cell. The columns are centred as a block: three of 100 start 100
    // left of the centre.
    const Vec2 first(own.Center().x - cell.x * static_cast<float>(columns - 1) / 2, own.max.y - cell.y / 2);
    int index = 0;
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect = ActiveRect(child);
        if (!rect) continue;
        // In 3 columns, index 4 falls in the second column of the second row; rows go down, hence
        // the minus.
        const Vec2 middle = first + cell * Vec2(index % columns, -(index / columns));
        // Goes from the cell's middle to the child's pivot, which is no step at all for a central
        // one.
        const Vec3 position{middle + rect->Size() * (rect->Pivot() - 0.5f), 0};
        if (position != rect->LocalPosition()) rect->SetLocalPosition(position);
        ++index;
    }
}

int GridLayout::Columns() const {
    // A width of 350 holds 3 cells of 100. The inner limit prevents division by zero, and the
    // outer one keeps a column for the callers, who divide by the result.
    return std::max(1, static_cast<int>(RectOf(*this).Size().x / std::max(cell.x, 1.0f)));
}

}  // namespace engine
