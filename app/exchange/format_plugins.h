#pragma once
// The exchange-format plug-ins, bound for one conversion each: a loader
// loads the library from the formats folder into the caller's module, a call
// stub looks its entry up by name and calls it with the two file names, the
// unloader lets the library go. A stub on a module that did not load, or
// whose entry is missing, returns 0 without calling anything.
#include "shell/library_module.h"

// Only the delivered plug-ins are ever loaded; any other name finds no
// library and says (0,8,94), as a missing file does.
int CargarPluginShapex(CModuloDLL& modulo);
int CargarPluginClip(CModuloDLL& modulo);
int CargarPluginInroads(CModuloDLL& modulo);
int CargarPluginIvial(CModuloDLL& modulo);
int CargarPluginLandXML(CModuloDLL& modulo);
int CargarPluginTextpts(CModuloDLL& modulo);

void DescargarPluginShapex(CModuloDLL& modulo);
void DescargarPluginClip(CModuloDLL& modulo);
void DescargarPluginInroads(CModuloDLL& modulo);
void DescargarPluginIvial(CModuloDLL& modulo);
void DescargarPluginLandXML(CModuloDLL& modulo);
void DescargarPluginTextpts(CModuloDLL& modulo);

// The plug-in file name of a loader ("%sShapex.dll" over the formats folder).
void RutaPlugin(char* ruta, std::size_t tamano, const char* formato);

// One stub per entry: the bound module, then source and destination.
#define FIELDORA_ENTRADAS_PLUGIN(X) \
  X(ImportarPuntosDeShapex)         \
  X(ExportarPuntosToShapex)         \
  X(ImportarEjeDeClipPLT)           \
  X(ImportarRasDeClipALZ)           \
  X(ImportarTraDeClipTRV)           \
  X(ImportarTraDeClipPRNPlataforma) \
  X(ImportarTraDeClipPRNSubrasante) \
  X(ImportarEjeDeInroads)           \
  X(ImportarRasDeInroads)           \
  X(ImportarTraDeInroads)           \
  X(ImportarEjeDeIvialAli)          \
  X(ImportarRasDeIvialLsr)          \
  X(ImportarEjeDeLandXML)           \
  X(ImportarRasDeLandXML)           \
  X(ImportarTraDeLandXML)           \
  X(ExportaPuntosConComas)          \
  X(ExportaPuntosConTabulador)      \
  X(ExportaPuntosConEspacios)       \
  X(ImportarPuntos)

#define FIELDORA_DECLARAR_ENTRADA(nombre) int nombre(CModuloDLL& modulo, const char* origen, const char* destino);
FIELDORA_ENTRADAS_PLUGIN(FIELDORA_DECLARAR_ENTRADA)
#undef FIELDORA_DECLARAR_ENTRADA
