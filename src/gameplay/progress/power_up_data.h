#pragma once

/// The stored stock of each power-up: -1 until one is stored, and never stored below 0. Only the labels read it.
namespace PowerUpData {

int EyeCount();
void SetEyeCount(int value);
int InvincibleCount();
void SetInvincibleCount(int value);
int InvisibleCount();
void SetInvisibleCount(int value);
int SprintCount();
void SetSprintCount(int value);
int UnlimitedBulletCount();
void SetUnlimitedBulletCount(int value);

}  // namespace PowerUpData
