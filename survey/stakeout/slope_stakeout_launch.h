#pragma once
// What the slope settings hand to the slope stake-out screen, and the hook
// that prepares and runs that screen. The program installs the hook at
// start-up; without it a run stakes nothing out.
#include "survey/stakeout/slope_manual_section.h"

class CWnd;

struct ValoresTaludes {
  SeccionManualTaludes manual;  // axis height, "Aut.", platform width, slope
  int tipoReferencia = 0;       // 0 automatic, 1 the point with the reference code
  char codigoReferencia[256] = "";
  char codigoInicial[256] = "";
  char codigoFinal[256] = "";
  unsigned char porCodigos = 0;  // setting out by codes
};

// seccionManual: the manual section, else the current section file.
using FnReplanteoTaludes = void (*)(CWnd* padre, const ValoresTaludes& valores, int seccionManual);
void FijarReplanteoTaludes(FnReplanteoTaludes replanteo);

void ReplanteoTaludes(CWnd* padre, const ValoresTaludes& valores, int seccionManual);
