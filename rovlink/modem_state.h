#pragma once
// What the receivers' STATUS lines tell (of their GSM modem: field 13 the
// correction source, 17 the modem state, 18 the network type, 19 the
// signal), and the rover's way from its NTRIP connection back to the radio.
#include "rovlink/link_state.h"

namespace rovlink {

inline int StatusField(Role r, int i) { return Link(r).status.field[i].load(); }
// A network type that carries data.
inline bool DataNetwork(int type) { return type == 2 || type == 4 || type == 6 || type == 8; }
// The data network's name; empty for any other type.
const char* NetworkName(int type);

// Ends the rover's NTRIP connection and puts it on its radio, the link kept
// from the readers meanwhile.
void EndRoverNtrip();

}  // namespace rovlink
