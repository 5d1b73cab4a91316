#ifdef __SANITIZE_ADDRESS__

/// Libraries stay loaded while leaks are checked. What a graphics driver still holds when it is unloaded would
/// otherwise count as ours, with a stack that names nothing.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
