#pragma once
// Stores a shown intersection point as a new point of the job's points file.
class CWnd;

// Reads the number and code fields and the three shown coordinates (so
// rounded as shown). An empty number gives the error (0, 4, indiceSinNumero);
// a name the file cannot hold gets the field's own warning. True when
// stored, which is then said with (0, 4, 78).
bool GrabarPuntoInterseccion(CWnd* dlg, int idNumero, int idCodigo, const int (&idCoordenadas)[3],
                             int indiceSinNumero);
