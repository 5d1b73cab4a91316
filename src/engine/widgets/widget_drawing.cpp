/*
 * Hands the widgets to the picture in two passes: screen canvases, and for each camera the world
 * canvases, world texts and damage numbers on its layers. Both collect from the widget tree and
 * paint its list in order, with a brush that carries each widget's transform, tint and clip. Both
 * also run inside PaintWithRoom, which repeats a pass when the glyph atlas overflows, so a pass
 * must be repeatable.
 */
#include "engine/widgets/widget_drawing.h"

#include "engine/widgets/atlas.h"
#include "engine/widgets/damage_number.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/widget_tree.h"
#include "engine/widgets/world_text.h"

namespace engine {
namespace {

constexpr float kWorldCanvasDensity = 1;
constexpr float kDetailsToTry[] = {1, 0.7f, 0.5f, 0.25f};

/// The scale that a widget's detail is made for. Pops and pulses around 1 leave it alone.
float DetailScale(const Transform& widget) {
    // 1.2 gives 1, 2.6 gives 3, and 0.4 still gives 1. Whole steps keep an animated scale from
    // asking for new detail in every frame.
    return std::max(1.0f, std::round(std::abs(widget.WorldScale().y)));
}

void PaintWidget(Painter& painter, const PlacedWidget& widget, float outputScale, float density) {
    const Inherited& inherited = widget.inherited;
    const Color tint = widget.graphic->Tint() * kWhite.WithAlpha(inherited.alpha);
    if (tint.a * widget.graphic->Alpha() <= 0) return;

    // Applies the squeeze gathered from the parents after the widget's own placement, both in
    // output units.
    const Mat4 toOutput = Compose(inherited.shift * outputScale, Quat(), Vec3(inherited.squeeze * outputScale));
    painter.brush = {toOutput * widget.rect->LocalToWorld(), density, tint};
    if (inherited.clip) painter.brush.clip = {inherited.clip->min * outputScale, inherited.clip->max * outputScale};
    widget.graphic->Paint(painter, widget.rect->LocalRect());
}

void PaintScreen(Painter& painter) {
    WidgetTree& tree = WidgetTree::Current();
    tree.CollectScreen();
    const float scale = PixelsPerUnit();
    for (const PlacedWidget& widget : tree.Drawn()) {
        // A widget that is scaled flat has no area to show.
        if (widget.rect->WorldScale().y != 0) PaintWidget(painter, widget, scale, scale * DetailScale(*widget.rect));
    }
}

void PaintWorld(Painter& painter, const Camera& camera) {
    WidgetTree& tree = WidgetTree::Current();
    tree.CollectWorld(camera.Layers());
    for (const PlacedWidget& widget : tree.Drawn()) PaintWidget(painter, widget, 1, kWorldCanvasDensity);
    for (const WorldText* text : WorldText::All()) {
        if (camera.Layers().Has(text->GetObject().Layer())) text->Paint(painter, camera);
    }
    if (camera.Layers().Has(0)) DamageNumber::PaintAll(painter, camera);
}

/// When the atlas has filled up with what earlier screens showed, empties it and paints again; more coarsely, if even
/// this one screen is too much for it.
template <class Paint>
void PaintWithRoom(FlatList& list, Paint paint) {
    // Batches up to here belong to whoever drew into the list before, and must survive a repeat.
    const std::size_t others = list.Batches().size();
    Painter painter(list);
    paint(painter);
    for (const float detail : kDetailsToTry) {
        // Finished if this pass added nothing or everything found room. Otherwise the first repeat
        // keeps full detail, which is enough when only old entries filled the atlas. The result at
        // 0.25 is accepted as it is.
        if (list.Batches().size() == others || !Atlas::Current().IsFull()) return;
        Atlas::Current().Clear(detail);
        // These batches refer to places in the atlas that has just been emptied, so they have to
        // go.
        list.Truncate(others);
        paint(painter);
    }
}

struct WidgetDrawing : Tracked {
    WidgetDrawing() {
        FlatLayers::Current().OnScreen.Add(this, [](FlatList& list) { PaintWithRoom(list, PaintScreen); });
        FlatLayers::Current().InWorld.Add(this, [](const Camera& camera, FlatList& list) {
            PaintWithRoom(list, [&](Painter& painter) { PaintWorld(painter, camera); });
        });
    }
};

}  // namespace

void StartDrawingWidgets() {
    Static<WidgetDrawing>();
}

}  // namespace engine
