// The entry every fuzz target defines. libFuzzer calls it with each input it tries; the replay
// program (replay.cpp) calls it with each file of a target's checked-in corpus, so that the corpus
// runs in every test build without clang.
//
// A target answers 0 and stops the process (FuzzCheck) where an invariant of the reader breaks:
// a crash or a sanitizer report is the finding, as is a failed check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

inline void FuzzCheck(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}
