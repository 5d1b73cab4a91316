#pragma once

#include "ui/framework/ui_canvas.h"

namespace Tidewrack {

/// A canvas that takes the whole screen.
class UIScreen : public UICanvas {};

namespace Lobby {

/// What shows before a level is played.
class UILobby final : public UIScreen {};

}  // namespace Lobby
}  // namespace Tidewrack
