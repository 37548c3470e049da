#pragma once

#include <cstddef>

// Heap allocations made by the bench program so far: the program replaces the global
// allocation functions with counting ones, so a benchmark can report what its loop allocates.
namespace BenchAlloc {

std::size_t count();

} // namespace BenchAlloc
