// Preloaded into the program, stands in for socketpair(2) and fails as a process out of file
// descriptors does, so that a test can see how the program runs without one.
#include <sys/socket.h>

#include <cerrno>

extern "C" int socketpair(int, int, int, int*) noexcept {
    errno = EMFILE;
    return -1;
}
