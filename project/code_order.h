#pragma once
// The order in which the code-entry control offers the library's codes.
#include <string>
#include <vector>

#include "project/code_library.h"

// The code texts of the job's points (mode 8: of its longitudinal profile),
// in file order; empty when the job has no such file.
std::vector<std::string> CodigosUsadosProyecto(int modo);

// Codes used most recently first: the used texts are walked from the last
// to the first, each of their codes (suffix and SufCodigo cut) bringing the
// first library code of that name forward, point codes only unless
// conSufijos; the other codes follow in their order (again point codes only
// unless conSufijos). One pass over the used texts with a name index.
void OrdenarPorUso(ListaCodigos& codigos, const std::vector<std::string>& usados, bool conSufijos);

// Without ordering by use: the point codes in modes 1 and 8, every code in
// mode 4, none in any other mode.
void FiltrarPorModo(ListaCodigos& codigos, int modo);
