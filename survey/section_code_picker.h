#pragma once
// The cross-section panel as a point picker on the current section file,
// without switching files: the code of the point picked, or the station,
// offset and code of a point of a section. The program installs the panel
// at start-up; without it asking picks nothing.
#include <cstddef>

class CWnd;

// 1 with the picked point's code in `codigo` (a buffer of `tamano`), 0 when
// the panel was cancelled.
using FnElegirCodigoTransversal = int (*)(CWnd* padre, char* codigo, std::size_t tamano);
void FijarElegirCodigoTransversal(FnElegirCodigoTransversal elegir);

int ElegirCodigoTransversal(CWnd* padre, char* codigo, std::size_t tamano);

// A point taken from a section: its station, offset (negative left) and code.
struct PuntoTransversalElegido {
  double pk = 0.0;
  double desplazamiento = 0.0;
  char codigo[256] = {};
};

// The panel opened at a station (`conPK` 0: where it stands); 1 with the
// point, 0 when it was cancelled.
using FnElegirPuntoTransversal = int (*)(CWnd* padre, int conPK, double pk, PuntoTransversalElegido& punto);
void FijarElegirPuntoTransversal(FnElegirPuntoTransversal elegir);

int ElegirPuntoTransversal(CWnd* padre, int conPK, double pk, PuntoTransversalElegido& punto);

// The side of a picked offset: 0 left (below 0), 1 right (above 0), 2 on
// the axis (within `tolerancia`, the offset then 0).
int LadoDeDesplazamiento(double& desplazamiento, double tolerancia);
