#pragma once
// The codes that group points into an alignment, cross sections or a
// longitudinal profile are the settings' reserved codes: a surveyed point
// may not carry them.
#include <string>

// The catalogue index (group 0,10) of the refusal for the first code of the
// comma list that is reserved, compared without its suffix and without
// regard to case, with that code in reservado; 0 when none is.
int CodigoReservado(const char* lista, std::string& reservado);
