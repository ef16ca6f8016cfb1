#pragma once
// Before every stake-out screen: the results file it appends to is asked
// for once a run (until one is chosen), then the rover is set up.

// 1 when the stake-out screen may open, 0 when the surveyor declined, the
// job's results entry could not be read or recorded, or the rover set-up
// was cancelled.
int PrepararReplanteo();
