/*
 * Answers what can be pressed, read or hit on the screen at this moment. Each query first collects
 * the screen canvases again, which replaces the tree's shared lists, so no query depends on an
 * earlier one.
 */
#include "engine/widgets/widget_queries.h"

#include "engine/widgets/text.h"
#include "engine/widgets/widget_tree.h"

namespace engine {

std::vector<PressableWidget> PressableWidgets() {
    WidgetTree& tree = WidgetTree::Current();
    tree.CollectScreen();
    std::vector<PressableWidget> pressable;
    for (const PlacedWidget& target : tree.Targets()) {
        Selectable* widget = target.rect->Get<Selectable>();
        if (!widget || !widget->IsEnabled() || !widget->IsInteractable()) continue;
        if (const std::optional<Vec2> point = tree.Reach(target)) {
            // The area can be taken without a check, since Reach finds a point only where there is
            // one.
            pressable.push_back({widget, *target.ScreenArea(), *point});
        }
    }
    return pressable;
}

std::vector<std::string> VisibleTexts() {
    WidgetTree& tree = WidgetTree::Current();
    tree.CollectScreen();
    std::vector<std::string> texts;
    for (const PlacedWidget& widget : tree.Drawn()) {
        const auto* text = dynamic_cast<const Text*>(widget.graphic);
        // Leaves out texts that are faded out, clipped away or off the screen.
        if (text && !text->GetText().empty() && widget.inherited.alpha * text->Alpha() > 0 && widget.ScreenArea()) {
            texts.push_back(TextBlock::WithoutTags(text->GetText()));
        }
    }
    return texts;
}

Object* WidgetAt(Vec2 screenPoint) {
    WidgetTree& tree = WidgetTree::Current();
    tree.CollectScreen();
    return tree.TargetAt(screenPoint);
}

}  // namespace engine
