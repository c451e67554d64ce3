// Options of the sanitizers for the unit tests. Like the compiler itself,
// the code under test allocates its nodes, tokens and code chunks and never
// frees them, so leak reports would only be noise.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
