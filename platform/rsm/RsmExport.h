/*
 * Exports the marked classes from the shared library, even in a build that hides symbols by
 * default.
 */
#pragma once

#define RSM_API __attribute__((visibility("default")))
