// Leaks of system libraries that every sanitized program of ours meets, whatever it does. Each
// program carries the list itself, so that the test listing at build time, ctest and the game's
// own runs all know it without an environment variable.
#include <sanitizer/lsan_interface.h>

extern "C" const char* __lsan_default_suppressions() {
    // fontconfig 2.17 loses the pattern of every <rejectfont> in the configuration as it reads it
    // (Debian's own no-bitmaps rule and the URW fonts' rules make a dozen); a program calling
    // FcInit() alone shows it. The stack LeakSanitizer keeps ends inside fontconfig, which is
    // built without frame pointers, so the library is named, not the function.
    return "leak:libfontconfig.so\n";
}
