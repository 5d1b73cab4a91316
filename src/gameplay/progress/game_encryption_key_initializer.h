#pragma once

namespace GameEncryptionKeyInitializer {

/// Hands the preferences the key in the setting "preferencesKey", 32 bytes as 64 hexadecimal digits. It runs before the
/// first scene loads, and throws `engine::ContentError` for a malformed key.
void Initialize();

}  // namespace GameEncryptionKeyInitializer
