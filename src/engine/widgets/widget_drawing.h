#pragma once

namespace engine {

/// From now on canvases, world texts and damage numbers are handed to the picture. Each of them asks for this.
void StartDrawingWidgets();

}  // namespace engine
