// Mesa's OpenGL driver keeps allocations for the life of the process and is unloaded before the
// leak check runs, so they cannot be told apart from ours by name. This binary compares pixels;
// the leak checks of the render code run in test_render, on the same painter. The hook wins over
// any ASAN_OPTIONS the test runner sets.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
