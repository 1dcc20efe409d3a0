// The options and suppressions of the sanitizers, built into every program of a sanitizer build
// (BRISKLO_SANITIZERS) and read by their run-time libraries at start. Settings given in
// ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS still win.

extern "C" {

const char *__asan_default_options()
{
    // Leaks are errors, and so are uses of a returned function's locals and of globals before
    // their initialisation.
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:"
           "strict_init_order=1";
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Only leaks inside Qt and the system's libraries, which keep some allocations for the life of
// the process on purpose; none of ours.
const char *__lsan_default_suppressions()
{
    // libdbus keeps the read buffer of the session bus connection (the tray icon's) until
    // dbus_shutdown(), which Qt never calls. Qt's Wayland plugin leaves some of the
    // compositor's proxies (of the seat and its devices) to the end of the process.
    return "leak:libdbus-1.so\n"
           "leak:libwayland-client.so\n";
}

} // extern "C"
