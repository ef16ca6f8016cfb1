#include "survey/stakeout/stakeout_view_state.h"

// Empty texts: no sun azimuth until a position has been copied in.
VistaReplanteo gVistaReplanteo{0.0, 0.0, "", ""};
