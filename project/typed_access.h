#pragma once
// Typed operations on each kind of job data file: whole files into arrays
// or vectors and back, searches by name or station, records as display
// texts, new points, and the superelevation and grade questions of the road
// screens. Arrays are the caller's, sized from ContarRegistrosFichero; an
// index not found is -10.
#include "project/data_records.h"
#include "road/elemento_rasante.h"
#include "shell/block_vector.h"
#include "shell/geometry/punto3d.h"

inline constexpr int kIndiceNoEncontrado = -10;

struct RegistroConfiguracion;

// Whole files: 1, or 0 when the file cannot be opened (writers: or a write
// fails, keeping the old file). Readers keep only the lines that parse.
int LeerFicheroBases(RegistroBase* registros, const char* ruta);
int LeerFicheroBasesVector(CVectorBloques<RegistroBase>& registros, const char* ruta);
int GrabarFicheroBases(const char* ruta, const RegistroBase* registros, int n);
int LeerFicheroPuntosArray(RegistroPunto* registros, const char* ruta);
int LeerFicheroPuntos(CVectorBloques<RegistroPunto>& registros, const char* ruta);
int GrabarFicheroPuntosArray(const char* ruta, const RegistroPunto* registros, int n);
int GrabarFicheroPuntos(const char* ruta, const CVectorBloques<RegistroPunto>& registros);
int LeerFicheroPeraltesArray(RegistroPeralte* registros, const char* ruta);
// Record by record; a crown side ("B" or "P") becomes "-2.000" on both sides.
int LeerFicheroPeraltes(RegistroPeralte* registros, const char* ruta);
// The same appended to the vector, so no count bounds the read.
int LeerFicheroPeraltes(CVectorBloques<RegistroPeralte>& registros, const char* ruta);
int GrabarFicheroPeraltes(const char* ruta, const RegistroPeralte* registros, int n);
// Appends the records that parse, a crown side made "-2.000" on both sides
// as above; lines that are no record are left out.
int LeerFicheroPeraltesVector(CVectorBloques<RegistroPeralte>& registros, const char* ruta);
int LeerFicheroRasante(ElementoRasante* registros, const char* ruta);
int GrabarFicheroRasante(const char* ruta, const ElementoRasante* registros, int n);
int LeerFicheroRasanteVector(CVectorBloques<ElementoRasante>& registros, const char* ruta);
int LeerFicheroLongitudinalArray(PuntoPerfil* registros, const char* ruta);
int LeerFicheroLongitudinalIndice(PuntoPerfil* registros, const char* ruta);
int LeerFicheroLongitudinal(CVectorBloques<PuntoPerfil>& registros, const char* ruta);
int GrabarFicheroLongitudinal(const char* ruta, const PuntoPerfil* registros, int n);

int BuscarBase(const char* nombre, const char* ruta, int& indice);
int LeerBasePorNombre(RegistroBase& registro, const char* ruta, const char* nombre, int silencioso);
int BuscarPunto(const char* nombre, const char* ruta, int& indice);
int BuscarPuntoNombreCodigo(const char* nombre, const char* codigo, const char* ruta, int& indice);
int BuscarPerfilPK(double pk, const char* ruta, int& indice);
int BuscarPeraltePK(const char* pk, const char* ruta, int& indice);
int BuscarRasantePK(double pk, const char* ruta, int& indice);
int BuscarRasanteCercana(const char* pk, const char* ruta, int& indice);

// Record i as display texts (kLongitudCadena characters each); 0 when it cannot be read.
inline constexpr std::size_t kLongitudCadena = 257;
int BaseACadenas(char cadenas[6][kLongitudCadena], const char* ruta, int i);
int PuntoACadenas(char cadenas[6][kLongitudCadena], const char* ruta, int i);
int PeralteACadenas(char cadenas[3][kLongitudCadena], const char* ruta, int i);
int RasanteACadenas(char cadenas[5][kLongitudCadena], const char* ruta, int i);
int PerfilACadenas(char cadenas[3][kLongitudCadena], const char* ruta, int i);

// The name after the largest number among the file's point names.
void NuevoPunto(RegistroPunto& registro, const char* ruta);
int LeerPunto(const char* ruta, int i, RegistroPunto& registro);
int CoordenadasPunto(const char* ruta, int i, CPunto3D& punto);
// Adds the point last; (0,5,58) on failure; a sound (or a beep) on success.
int InsertarPuntoOrdenado(const char* ruta, const RegistroPunto& registro, const RegistroConfiguracion* ajustes);
int InsertarBaseOrdenada(const char* ruta, const RegistroBase& registro);

int PeraltesEnPK(double pk, double& izquierdo, double& derecho, const RegistroPeralte* registros, int n);
int PendienteRasanteEnPK(double& pendiente, const ElementoRasante* vertices, int n, double pk);
int PendienteRasanteEnPKFichero(double& pendiente, const char* ruta, double pk);
int PKExtremosRasante(const char* ruta, double& primero, double& ultimo);
// A grade line became the job's: the settings are saved before they are
// read again, so changes not yet saved are kept. Returns 0.
int RecargarConfiguracion(const char* rutaRasante);
