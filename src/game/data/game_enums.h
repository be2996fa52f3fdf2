#pragma once

namespace Mosaiq {

/// `Normal` covers hard levels too, and `Preview` is a look at a finished map.
enum class ModePlay { None, Normal, Challenge, Picture, Medal, Preview };

/// Saved by number. `Replaying` is a completed map that has been started again.
enum class LevelState { Unlocked, Locked, Completed, Replaying };

enum class UnlockType {
    /// Open from the start.
    Default,
    /// Opens when the level before it is completed.
    PreCompleted,
    Ads,
    Buy,
    /// A prize of the exclusive maps' chest.
    Random,
    ComingSoon,
    Invisiable,
};

enum class AlbumMapUnlockType { ByStamp, ComingSoon, Invisiable };

/// The result of a payment in items.
enum class ErrorCode { Success = 0, NotEnough = 11 };

}  // namespace Mosaiq
