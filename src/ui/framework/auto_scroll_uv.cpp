/*
 * Registers the scroller and ties its fields to their stored keys; "materialTextureName" fills
 * propertyName.
 */
#include "ui/framework/auto_scroll_uv.h"

#include "engine/scene/describe.h"

ENGINE_TYPE(AutoScrollUV);

void AutoScrollUV::Describe(engine::Type<AutoScrollUV>& type) {
    type.Field("materialTextureName", &AutoScrollUV::propertyName)
        .Field("targetMaterialSlot", &AutoScrollUV::targetMaterialSlot)
        .Field("scrollSpeed", &AutoScrollUV::scrollSpeed);
}
