#pragma once

/// Number of global operator new calls so far in the benchmark binary.
long long AllocationCount();
