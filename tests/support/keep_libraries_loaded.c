/* Preloaded into the program by the AddressSanitizer build's tests. A leak report names the library that
 * made an allocation only while that library is still loaded, and a library's lasting allocations are
 * reachable only from its own data: a graphics driver that Qt's Wayland plugin loads and unloads again
 * before the exit (Mesa's, where one is installed) would otherwise turn up as an unnamed leak. Libraries
 * are therefore never unloaded. */
int dlclose(void* handle);

int dlclose(void* handle)
{
    (void)handle;
    return 0;
}
