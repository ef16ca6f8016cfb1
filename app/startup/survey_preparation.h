#pragma once
// What every measuring command does around its screen: the rover set-up
// first, and the main screen's own refresh kept off the receiver while a
// screen that talks to it is open.
#include "shell/framework/refresh_suspension.h"

// 1 when the measuring screen may open: the rover is ready, or the set-up
// dialog ran now and was accepted (it shows only when pending, never with
// the internal receiver). Purpose 1 for stake-out, 0 for anything else.
int PrepararMovilMedicion(int proposito);
