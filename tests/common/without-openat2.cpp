// without-openat2 ERRNO PROGRAM [ARGUMENT]...
// Runs a program in which the openat2 system call fails with ERRNO (a number: 38 for ENOSYS,
// as on a kernel before 5.6; 1 for EPERM, as in a sandbox that refuses calls it does not
// know). Everything else the program does is left as it is.
#include <seccomp.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: without-openat2 ERRNO PROGRAM [ARGUMENT]...\n");
        return 2;
    }
    const int error = std::atoi(argv[1]);
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (!filter || seccomp_rule_add(filter, SCMP_ACT_ERRNO(error), SCMP_SYS(openat2), 0) != 0 ||
        seccomp_load(filter) != 0) {
        std::fprintf(stderr, "without-openat2: cannot install the filter\n");
        return 2;
    }
    seccomp_release(filter);
    execvp(argv[2], argv + 2);
    std::perror("without-openat2");
    return 127;
}
