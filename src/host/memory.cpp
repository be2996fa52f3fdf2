#include "host/memory.h"

#include <malloc.h>

namespace Host {

void ReturnLargeBlocksWhenFreed() {
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace Host
