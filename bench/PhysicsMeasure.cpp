/*
 * Routes Bullet's allocations through malloc and a relaxed atomic counter, then adds that count to
 * AllocationCount(), so a caller can subtract two readings taken around the work it measures.
 */
#include "bench/PhysicsMeasure.h"

#include <LinearMath/btAlignedAllocator.h>
#include <atomic>
#include <cstdlib>

#include "bench/AllocationCounter.h"

namespace {

std::atomic<long long> bulletAllocations{0};

void* CountingAlloc(size_t size) {
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void CountingFree(void* p) { std::free(p); }

}  // namespace

void CountBulletAllocations() { btAlignedAllocSetCustom(&CountingAlloc, &CountingFree); }

long long PhysicsAllocations() { return AllocationCount() + bulletAllocations.load(std::memory_order_relaxed); }
