/*
 * Shows or removes a warning strip to match the save problem that the preferences report,
 * refreshing whenever it changes.
 */
#include "platform/save_notice.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/text.h"

namespace platform {

SaveNotice::SaveNotice() {
    engine::Preferences::Current().SaveProblemChanged.Add(this, &SaveNotice::Refresh);
    // A problem that arose before the subscription raises no event here, so the state is read once
    // by hand.
    Refresh();
}

void SaveNotice::Refresh() {
    const engine::Preferences& preferences = engine::Preferences::Current();
    const std::string& problem = preferences.SaveProblem();
    if (problem.empty()) {
        strip.reset();
        return;
    }
    // A strip that is already up is kept, and only its message changes.
    if (!strip) strip.emplace("services/save-notice");
    strip->Part<engine::Text>("Strip/Message")
        .SetText(engine::Format("Progress is not being saved: {}. Play goes on{}.", problem,
                                preferences.KeepsTrying() ? ", and the game keeps trying" : ""));
}

}  // namespace platform
