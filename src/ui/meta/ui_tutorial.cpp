/*
 * On opening, the popup closes and destroys itself unless the first-time flag is still set, which
 * it then clears.
 */
#include "ui/meta/ui_tutorial.h"

#include "engine/scene/describe.h"
#include "gameplay/progress/player_data.h"

namespace Tidewrack {

ENGINE_TYPE(UITutorial);

void UITutorial::Open() {
    UIPopup::Open();
    if (!PlayerData::IsFirstTime()) {
        Close();
    } else {
        PlayerData::SetIsFirstTime(false);
    }
}

}  // namespace Tidewrack
