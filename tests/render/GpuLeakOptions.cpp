// Mesa's OpenGL driver keeps allocations for the life of the process and is unloaded before the
// leak check runs, so they cannot be told apart from ours by name. This binary compares pixels;
// the leak checks of the render code run in test_render, on the same painter.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
