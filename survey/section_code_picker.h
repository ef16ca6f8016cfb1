#pragma once
// The cross-section panel as a point picker on the current section file,
// without switching files: the code of the point picked. The panel installs
// it; until one is installed asking shows (0,11,1) and nothing is picked.
#include <cstddef>

class CWnd;

// 1 with the picked point's code in `codigo` (a buffer of `tamano`), 0 when
// the panel was cancelled.
using FnElegirCodigoTransversal = int (*)(CWnd* padre, char* codigo, std::size_t tamano);
void FijarElegirCodigoTransversal(FnElegirCodigoTransversal elegir);

int ElegirCodigoTransversal(CWnd* padre, char* codigo, std::size_t tamano);
