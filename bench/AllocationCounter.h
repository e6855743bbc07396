#pragma once

/// Number of global operator new calls so far in the benchmark binary.
long long AllocationCount();

/// While one lives and PELGRIN_TRACE_ALLOCATIONS is set in the environment, every operator new
/// writes its call stack to standard error (addresses for `addr2line -fCi -e build/bench`), so
/// the allocation a benchmark counts can be found.
class AllocationTrace {
public:
    AllocationTrace();
    ~AllocationTrace();
    AllocationTrace(const AllocationTrace&) = delete;
    AllocationTrace& operator=(const AllocationTrace&) = delete;
};
