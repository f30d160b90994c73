#pragma once

#include <cstdint>

// Every allocation through operator new since the program started, so that a benchmark can show that a
// frame allocates nothing. A program gets the counting operators by linking quelvan_bench_allocations.
int64_t GetNumAllocations();
