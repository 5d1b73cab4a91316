/*
 * Binds the event raiser template to cameras and registers the result as a type.
 */
#include "engine/render/camera.h"
#include "gameplay/combat/event_reference_raiser.h"

namespace Quorvel::Skitterden {

class CameraReferenceRaiser final : public Tidewrack::EventReferenceRaiser<engine::Camera, engine::CameraEvent> {};

ENGINE_TYPE(CameraReferenceRaiser);

}  // namespace Quorvel::Skitterden
