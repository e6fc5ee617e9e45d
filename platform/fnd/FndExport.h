#pragma once

// The installed headers include this one, and they are written in C++20.
#if !defined(__cplusplus) || __cplusplus < 202002L
#error "the Orvan32U headers need C++20: compile with -std=c++20 or later"
#endif

#if defined(FND_BUILD)
#define FND_API __attribute__((visibility("default")))
#else
#define FND_API __attribute__((visibility("default")))
#endif
