#include <gtest/gtest.h>
TEST(Audio, Placeholder) {}
