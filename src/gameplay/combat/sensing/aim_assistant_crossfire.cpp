/*
 * Moves a cross on the screen to where each reported shot landed and then eases it back to its
 * parent's local origin. Two events drive it while it is enabled: one supplies the camera, the
 * other the world position of a shot, and shots are ignored until a camera has arrived. A shot
 * starts a tween, and once that has completed, LateUpdate begins to pull the cross home.
 */
#include "engine/core/time.h"
#include "engine/motion/transform_tweens.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/widgets/canvas.h"

using namespace engine;

/// A cross on the screen that jumps to where a shot went, and drifts back to the middle.
class AimAssistantCrossfire final : public Component {
public:
    static void Describe(Type<AimAssistantCrossfire>& type) {
        type.Field("toPositionTime", &AimAssistantCrossfire::toPositionTime)
            .Field("speed", &AimAssistantCrossfire::speed)
            .Field("recoverSpeed", &AimAssistantCrossfire::recoverSpeed)
            .Required("crossfireParent", &AimAssistantCrossfire::crossfireParent)
            .Required("crossfire", &AimAssistantCrossfire::crossfire)
            .Required("shotEvent", &AimAssistantCrossfire::shotEvent)
            .Required("cameraEvent", &AimAssistantCrossfire::cameraEvent);
    }

private:
    static constexpr float kHoldSeconds = 0.3f;

    void OnEnable() override {
        shotEvent->Register(this, &AimAssistantCrossfire::OnShot);
        cameraEvent->Register(this, &AimAssistantCrossfire::OnCamera);
    }

    void OnDisable() override {
        shotEvent->Unregister(this);
        cameraEvent->Unregister(this);
    }

    void OnCamera(Ref<Camera> value) {
        camera = value;
        iscameraNull = !value;
    }

    /// The camera that was published last, unless it has gone since.
    bool HasCamera() const { return !iscameraNull && camera; }

    void OnShot(Vec3 position) {
        if (!HasCamera()) return;
        targetPosition = camera->WorldToScreenPoint(position);
        // The earlier tween has to end first, or two of them would write the same position when
        // shots come faster than toPositionTime.
        tween.Kill();
        // The point goes from world to screen to the parent's local space, because the tween and
        // LateUpdate both work on the local position.
        tween = TweenPosition(crossfire, Vec3(ScreenToLocal(*crossfireParent, targetPosition), 0), toPositionTime,
                              Space::Local)
                    .OnComplete(this, [this] { isRecovering = true; });
        StopRoutines();
        Run(TargetCenterLater());
    }

    Routine TargetCenterLater() {
        co_await Seconds(kHoldSeconds);
        if (HasCamera()) targetPosition = camera->ViewportToScreenPoint({0.5f, 0.5f, 0});
    }

    void LateUpdate() override {
        if (HasCamera() && isRecovering) {
            // Covers a share of the remaining way each frame: at speed 10 and a frame of 0.02 s
            // the share is 0.2, so 100 units become 80, then 64.
            crossfire->SetLocalPosition(Lerp(crossfire->LocalPosition(), Vec3(), speed * Time::Delta()));
        }
    }

    float toPositionTime = 0.1f;
    float speed = 10;
    float recoverSpeed = 5;
    Ref<RectTransform> crossfireParent;
    Ref<RectTransform> crossfire;
    Ref<VectorEvent> shotEvent;
    Ref<CameraEvent> cameraEvent;

    Ref<Camera> camera;
    Vec3 targetPosition;
    // Starts true, so HasCamera refuses until the first camera comes; a published null sets it
    // again.
    bool iscameraNull = true;
    bool isRecovering = false;
    Tween tween;
};

ENGINE_TYPE(AimAssistantCrossfire);
