// SDL_image 2.6 does not free the parsed image of an SVG that it refuses for having no size
// (fixed upstream later): a broken sprite file costs 16 bytes once, and the leak is not ours.
// SDL is built without frame pointers, so the slow unwinder is needed to see that frame.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:IMG_LoadSizedSVG_RW\n";
}
