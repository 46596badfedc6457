#pragma once

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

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
