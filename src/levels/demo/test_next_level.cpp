/*
 * Passes the number typed in a text field to the player data as the level's build index. Update
 * subscribes to the field on its first run.
 */
#include <charconv>

#include "engine/scene/describe.h"
#include "engine/widgets/text_field.h"
#include "gameplay/progress/player_data.h"

/// Lets a tester type which level is to load next.
class TestNextLevel final : public engine::Component {
public:
    static void Describe(engine::Type<TestNextLevel>& type) {
        type.Found("inputField", &TestNextLevel::inputField).Operation("ChangeLevel", &TestNextLevel::ChangeLevel);
    }

    /// Text that is not an integer is ignored.
    void ChangeLevel(const std::string& level) {
        const char* end = level.data() + level.size();
        int index = 0;
        const auto result = std::from_chars(level.data(), end, index);
        // Both tests are needed: "12a" parses as 12 but stops before the end, while empty text
        // gives an error.
        if (result.ec == std::errc() && result.ptr == end) PlayerData::SetLevelInBuildSetting(index);
    }

    void HandleInput() {
        // The exchange returns the old flag, so repeated calls subscribe only once.
        if (!std::exchange(listening, true)) inputField->ValueChanged.Add(this, &TestNextLevel::ChangeLevel);
    }

private:
    void Update() override { HandleInput(); }

    engine::Ref<engine::TextField> inputField;
    bool listening = false;
};

ENGINE_TYPE(TestNextLevel);
