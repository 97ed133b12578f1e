/*
 * A test with an empty body that passes once its program compiles and runs.
 */
#include <gtest/gtest.h>
TEST(SceneRender, Builds) {}
