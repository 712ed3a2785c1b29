// The software graphics driver now and then drops a block of its own without freeing it; the
// leak check of the test programs passes over what the driver allocated and checks the rest.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n";
}
