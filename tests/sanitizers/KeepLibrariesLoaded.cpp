// LeakSanitizer looks for leaks at exit, when the graphics driver would already be unloaded. What the driver still
// holds would then count as leaked, and by nobody whom leak.supp could name.

extern "C" int dlclose(void*)
{
    return 0;
}
