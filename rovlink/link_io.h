#pragma once
// Bytes on one link: through the shared serial port when the link is on
// cable, through its RFCOMM stream otherwise. A failed send moves the link
// to state 5 (cable) or closes the stream and gives state 3 (Bluetooth).
#include "rovlink/link_state.h"

namespace rovlink {

// 1 sent, 0 failed.
int LinkSend(Role r, const char* data, int n);
// One poll for a byte: 1 with the byte, 0 nothing (a cable read waits up to
// 500 ms first), -1 the stream broke (closed, state 3).
int LinkPollByte(Role r, char& c);
// Waits up to ms on the platform clock for bytes on a Bluetooth link (a
// cable's own reads wait instead); returns early when bytes come.
void LinkIdleWait(Role r, unsigned ms);
// Drops what waits on the link.
void LinkFlush(Role r);
// Bytes waiting on the link's stream, -1 when broken or none.
int LinkWaiting(Role r);
// Receives exactly n bytes that are known to wait; 1 done, 0 error (state 3).
int LinkReceive(Role r, char* buf, int n);
// Closes the stream and sets state 3.
void LinkBreak(Role r);
bool OnCable(Role r);

}  // namespace rovlink
