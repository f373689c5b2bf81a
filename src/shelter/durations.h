// Timings, in seconds, and volumes that the shelter's panels and effects share.
#pragma once

#include "engine/math.h"

namespace lw::shelter {

namespace VariablesEnums {
// Longer than DurationFade below (0.35), so the two fades are not interchangeable.
inline constexpr float AnimationDurationFade = 0.5F;
inline constexpr float FillAmountDurationFade = 0.2F;
inline constexpr float AnimationDurationShake = 0.3F;
// A volume, not a time, as is the next one.
inline constexpr float VolumeMusicPlayer = 0.6F;
inline constexpr float VolumeSoundPlayer = 1;
inline constexpr float WaitForSeconds = 1;
// Written out rather than derived from WaitForSeconds, so a change there does not carry over.
inline constexpr float WaitForHalfSeconds = 0.5F;
// A fixed quarter of a second whatever the frame rate: 15 frames at 60 per second.
inline constexpr float WaitForDoubleFrame = 0.25F;
inline constexpr Vec3 AnimationShakeLength{0.1F, 0.1F, 0.1F};
}  // namespace VariablesEnums

namespace GlobalDefine::Durations {
inline constexpr float DurationMovingMerge = 0.2F;
inline constexpr float DurationMoving = 0.1F;
inline constexpr float DurationMovingLine = 0.5F;
inline constexpr float DurationShakeScale = 0.2F;
// Equals FillAmountDurationFade above, but neither is derived from the other.
inline constexpr float DurationFillAmount = 0.2F;
inline constexpr float DurationTimeScale = 0.25F;
inline constexpr float DurationScale = 0.2F;
inline constexpr float DurationDrop = 0.2F;
inline constexpr float DurationMovingUpFx = 0.5F;
inline constexpr float DurationMovingBack = 1;
inline constexpr float DurationFade = 0.35F;
inline constexpr float DurationMovingHand = 1;
}  // namespace GlobalDefine::Durations

}  // namespace lw::shelter
