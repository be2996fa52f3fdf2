#pragma once

namespace Host {

/// Makes all threads share one heap that keeps what is freed, so that the pictures of a new scene take the place of
/// the last one's. Fresh memory from the system costs more than decoding a picture into it. Call it before any thread
/// is started.
void ReuseFreedMemory();
/// Gives the system what the heap has kept. It takes a few milliseconds.
void ReturnFreedMemory();

}  // namespace Host
