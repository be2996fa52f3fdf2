#pragma once

namespace Host {

/// Left alone, the C library learns to keep blocks as large as the largest that was freed, once for each thread, and
/// so holds on to every picture that was ever decoded.
void ReturnLargeBlocksWhenFreed();

}  // namespace Host
