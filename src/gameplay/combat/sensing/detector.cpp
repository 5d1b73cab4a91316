/*
 * Holds the type registrations of both detectors, which are otherwise written in headers.
 */
#include "gameplay/combat/sensing/character_detector.h"
#include "gameplay/combat/sensing/object_detector.h"

ENGINE_TYPE(CharacterDetector);
ENGINE_TYPE(ObjectDetector);
