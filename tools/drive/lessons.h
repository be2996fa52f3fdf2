#pragma once

namespace Drive {

/// Makes the loaded saves those of a player who has had every lesson and the first day's reward.
void SkipLessonsAndReward();

}  // namespace Drive
