/*
 * Draws a camera's picture as a widget, by passing the camera and the rectangle on to the painter.
 */
#include "engine/widgets/camera_view.h"

#include "engine/scene/describe.h"
#include "engine/widgets/painter.h"

namespace engine {

ENGINE_TYPE(CameraView);

void CameraView::Describe(Type<CameraView>& type) {
    type.Base<Graphic>().Required("camera", &CameraView::camera);
}

// A null or disabled camera leaves the rectangle empty.
void CameraView::Paint(Painter& painter, const Rect& area) const {
    if (camera && camera->IsActiveAndEnabled()) painter.Inset(*camera, area);
}

}  // namespace engine
