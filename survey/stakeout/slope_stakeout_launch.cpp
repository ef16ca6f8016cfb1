/*
 * Holds one function pointer for the whole program and forwards each run to it; a later
 * installation replaces the earlier one.
 */
#include "survey/stakeout/slope_stakeout_launch.h"

namespace {
FnReplanteoTaludes gReplanteo = nullptr;
}  // namespace

void FijarReplanteoTaludes(FnReplanteoTaludes replanteo) { gReplanteo = replanteo; }

void ReplanteoTaludes(CWnd* padre, const ValoresTaludes& valores, int seccionManual) {
  // Installed by the program at start-up.
  if (gReplanteo) gReplanteo(padre, valores, seccionManual);
}
