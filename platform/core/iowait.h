#pragma once
// Waiting for file descriptors on the one clock (see clock.h).
#include <poll.h>

#include "platform/core/types.h"

namespace plat {

// poll() whose time-out runs on the platform clock (INFINITE waits for ever).
// In virtual time the clock checks the descriptors before it moves: while
// one of them is ready the wait ends with data, never with a time-out, and a
// test thread that waits here drives the clock itself. Returns the number of
// ready descriptors (revents filled), 0 on time-out, -1 on error.
int PollFds(pollfd* fds, int count, DWORD timeoutMs);

// One descriptor: 1 ready, 0 time-out, -1 error.
int WaitForFd(int fd, short events, DWORD timeoutMs);

}  // namespace plat
