#include "fnd/VLStringW.h"

#include <gtest/gtest.h>

TEST(VLStringW, Placeholder) { EXPECT_EQ(V_LStringW(L"a"), L"a"); }
