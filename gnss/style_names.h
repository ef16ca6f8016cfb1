#pragma once
// The setting names written in style files and the codes the program uses.
// Name to code ignores case and leaves the code alone for an unknown name;
// code to name leaves the text alone for a code without a name. Name buffers
// hold at least 33 characters.
void CodigoFormatoCorreccion(int* codigo, const char* nombre);
void NombreFormatoCorreccion(char* nombre, int codigo);
void CodigoCanalPuerto(int* codigo, const char* nombre);
void NombreCanalPuerto(char* nombre, int codigo);  // letters when the driver asks for them
void CodigoParidad(int* codigo, const char* nombre);
void NombreParidad(char* nombre, int codigo);
void CodigoSBAS(int* codigo, const char* nombre);
void NombreSBAS(char* nombre, int codigo);
void CodigoEnlaceDatos(int* codigo, const char* nombre);
void NombreEnlaceDatos(char* nombre, int codigo);
void CodigoOperadorGSM(int* codigo, const char* nombre);
void NombreOperadorGSM(char* nombre, int codigo);

// Solution codes: 1 none, 2 autonomous, 4 float, 8 fixed, 16 DGPS, 32, 64
// and 128 the satellite-service solutions. Unknown texts give 1; unknown
// codes the text of 1.
int CodigoTipoSolucion(const char* texto);
const char* TextoTipoSolucion(int codigo);
