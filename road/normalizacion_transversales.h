#pragma once
// Section files whose codes cannot match points across sections (missing or
// repeated on one side of the axis) get their codes renumbered: "0" the axis
// point, "1", "2", ... outward on each side.
class CTransversales;

// Checks the first section and, when needed, renumbers every section and
// rewrites the file (the previous content kept beside it as ".tmp"; the
// index file removed). Shows nothing.
void OrdenarFicheroTransversales(const char* ruta);
int ComprobarCodigosTransversal(const char* ruta);
int IndicePuntoEje(const CTransversales& seccion);
int ContarPuntosDerecha(const CTransversales& seccion);
