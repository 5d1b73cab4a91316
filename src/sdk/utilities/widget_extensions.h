#pragma once

#include "engine/scene/rect_transform.h"

namespace QuorvelExtensions {

/// Whether the mouse, or else the first finger, is over a widget.
bool IsPointerOverUIObject();

/// Resizes about the pivot, whatever the anchors are.
void SetSize(engine::RectTransform& rect, engine::Vec2 size);

}  // namespace QuorvelExtensions
