// PANECORE_API: marks the classes and functions that libPaneCore32U.so exports (the rest is hidden).
#pragma once

#if defined(PANECORE_BUILD)
#define PANECORE_API __attribute__((visibility("default")))
#else
#define PANECORE_API __attribute__((visibility("default")))
#endif
