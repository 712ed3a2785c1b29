// The software graphics driver keeps compiled shader variants in memory that the leak checker
// does not scan, so its own allocations read as leaks in sanitizer builds; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}
