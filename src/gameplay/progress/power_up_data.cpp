/*
 * Gives each of five power-ups a counter in the preferences. A getter and its setter share one
 * `StoredCount`, so they cannot disagree on the key, and the default and the floor are each set in
 * one place.
 */
#include "gameplay/progress/power_up_data.h"

#include <algorithm>

#include "engine/storage/preferences.h"

namespace PowerUpData {
namespace {

struct StoredCount {
    // The default tells a counter that was never stored from one that has run down to 0.
    int Read() const { return engine::Preferences::Current().GetInt(key, -1); }
    // Storing -3 writes 0, so no setter can bring back the -1.
    void Write(int value) const { engine::Preferences::Current().SetInt(key, std::max(value, 0)); }

    std::string_view key;
};

constexpr StoredCount kEye{"eye_count"};
constexpr StoredCount kInvincible{"invincible_count"};
constexpr StoredCount kInvisible{"invisible_count"};
constexpr StoredCount kSprint{"sprint_count"};
constexpr StoredCount kUnlimitedBullet{"unlimited_bullet_count"};

}  // namespace

// clang-format off
int EyeCount() { return kEye.Read(); }
void SetEyeCount(int value) { kEye.Write(value); }
int InvincibleCount() { return kInvincible.Read(); }
void SetInvincibleCount(int value) { kInvincible.Write(value); }
int InvisibleCount() { return kInvisible.Read(); }
void SetInvisibleCount(int value) { kInvisible.Write(value); }
int SprintCount() { return kSprint.Read(); }
void SetSprintCount(int value) { kSprint.Write(value); }
int UnlimitedBulletCount() { return kUnlimitedBullet.Read(); }
void SetUnlimitedBulletCount(int value) { kUnlimitedBullet.Write(value); }
// clang-format on

}  // namespace PowerUpData
