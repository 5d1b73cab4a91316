/*
 * Turns a hexadecimal setting into bytes and hands them to the preferences as their key, once the
 * whole text has parsed.
 */
#include "gameplay/progress/game_encryption_key_initializer.h"

#include <charconv>

#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"

void GameEncryptionKeyInitializer::Initialize() {
    const engine::Data& setting = engine::Settings::Current()["preferencesKey"];
    engine::Preferences::Key key;
    bool wellFormed = setting.Text().size() == 2 * key.size();
    for (std::size_t i = 0; i < key.size() && wellFormed; ++i) {
        const char* digits = setting.Text().data() + 2 * i;
        // "1f" gives 31. In "1g" parsing stops after one digit, and the end pointer shows it.
        wellFormed = std::from_chars(digits, digits + 2, key[i], 16).ptr == digits + 2;
    }
    if (!wellFormed) setting.Fail("expected 64 hexadecimal digits");
    engine::Preferences::Current().SetCustomKey(key);
}
