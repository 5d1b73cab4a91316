#pragma once

#include "engine/render/camera.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// Shows the picture of an inset camera in its rectangle, while that camera is enabled. On the screen only.
class CameraView final : public Graphic {
public:
    static void Describe(Type<CameraView>& type);

    void Paint(Painter& painter, const Rect& area) const override;

private:
    Ref<Camera> camera;
};

}  // namespace engine
