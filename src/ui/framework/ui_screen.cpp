/*
 * Registers the screen types, which add no behaviour to the canvas they derive from.
 */
#include "ui/framework/ui_screen.h"

#include "engine/scene/describe.h"

namespace Tidewrack {

ENGINE_TYPE(UIScreen);
ENGINE_TYPE(Lobby::UILobby);

}  // namespace Tidewrack
