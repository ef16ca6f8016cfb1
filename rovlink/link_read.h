#pragma once
// Reading a link for the driver: the receiver's output as it came, with the
// STATUS line normalised and checksummed, input the caller had no room for
// kept in a queue and handed over first next time, stale input dropped.
#include "rovlink/link_state.h"

namespace rovlink {

// 1 data in buf (terminated; buf holds len + 1 bytes), 0 none this time.
int ReadLink(Role r, char* buf, int len);
// Drops the queue and what waits on the link (a reader away for > 2 s).
void DropStaleInput(Role r);

}  // namespace rovlink
