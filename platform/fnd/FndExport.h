#pragma once

#if defined(FND_BUILD)
#define FND_API __attribute__((visibility("default")))
#else
#define FND_API __attribute__((visibility("default")))
#endif
