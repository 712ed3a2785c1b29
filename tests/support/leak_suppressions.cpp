// The software graphics driver keeps compiled shader variants and a few blocks of its own in
// memory that the leak checker does not scan, so its allocations read as leaks in sanitizer
// builds; every test program passes over them and checks everything else.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n";
}
