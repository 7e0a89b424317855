#include <gtest/gtest.h>
#include "support/Error.h"
TEST(Error, Placeholder) { EXPECT_EQ(tovi::AirError(3).message(), "データ型が一致しません。"); }
