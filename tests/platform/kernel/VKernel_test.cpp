#include "kernel/VKernel.h"

#include <gtest/gtest.h>

TEST(Kernel, Placeholder) { EXPECT_TRUE(IsProcessRunning(GetCurrentProcessId())); }
