/*
 * Replaces the global operator new and delete with malloc and free, and counts each new. While an
 * AllocationTrace lives and tracing is wanted, the same path also writes the caller's stack.
 */
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

// Every allocation of the benchmark binary passes through here, so a benchmark can assert
// that a steady frame allocates nothing.
namespace {
std::atomic<long long> allocations{0};
std::atomic<int> traces{0};
thread_local bool tracing = false;

bool TraceWanted() {
    // Read once, so constructor and destructor of a trace agree and the traces count returns to
    // zero.
    static const bool wanted = std::getenv("PELGRIN_TRACE_ALLOCATIONS") != nullptr;
    return wanted;
}

void WriteStack(std::size_t size) {
    // Per-thread guard: an operator new reached from inside backtrace returns here instead of
    // recursing.
    if (tracing) return;
    tracing = true;
    void* frames[32];
    const int depth = backtrace(frames, 32);
    char line[64];
    // Even a 20-digit size gives 41 characters, so the text fits the buffer.
    const int length = std::snprintf(line, sizeof line, "allocation of %zu bytes\n", size);
    if (length > 0) (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(length));
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    tracing = false;
}
}  // namespace

long long AllocationCount() { return allocations.load(std::memory_order_relaxed); }

AllocationTrace::AllocationTrace() {
    if (TraceWanted()) traces.fetch_add(1, std::memory_order_relaxed);
}
AllocationTrace::~AllocationTrace() {
    if (TraceWanted()) traces.fetch_sub(1, std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (traces.load(std::memory_order_relaxed) > 0) WriteStack(size);
    // malloc(0) may return null, which would look like a failure, so a zero size asks for one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
