#pragma once

#include <csignal>
#include <cstdlib>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

// In a death-test child: from here on no file of the process may grow past
// `bytes`, as on a full disk. A write past it fails with EFBIG instead of
// ending the process. Exits the child with 11 when the limit cannot be set.
inline void LimitFileSizes(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        std::_Exit(11);
}

// In a child: from here on the first write that would take a file of the
// process past `bytes` kills it (SIGKILL), half-way through that write, as
// a program killed by its user or the system. Exits the child with 11 when
// the limit cannot be set.
inline void KillAtFileSizeLimit(rlim_t bytes)
{
    std::signal(SIGXFSZ, [](int) { ::kill(::getpid(), SIGKILL); });
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        std::_Exit(11);
}
