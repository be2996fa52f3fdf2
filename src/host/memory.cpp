/*
 * Sets glibc's malloc options for the whole process.
 */
#include "host/memory.h"

#include <malloc.h>

namespace Host {

void ReuseFreedMemory() {
    constexpr int kNever = -1;
    mallopt(M_ARENA_MAX, 1);
    // Large blocks then come from the heap too, instead of separate mappings.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, kNever);
}

void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace Host
