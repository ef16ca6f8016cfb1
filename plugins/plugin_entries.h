/*
 * Holds what the program and its plug-ins must agree on: one function type shared by imports and
 * exports, and the text names of the libraries and their entries. The plug-in sources assert their
 * functions against that type, because a function found by name carries no type to check.
 */
#pragma once
// The entries of the exchange-format plug-ins, looked up by name: each takes
// a source and a destination file name and returns 1 when done, 0 otherwise.

using EntradaPlugin = int (*)(const char* ficheroOrigen, const char* ficheroDestino);

// Plug-in library names and their entries.
inline constexpr const char* kPluginInroads = "Inroads";
// The text must match the function's name letter for letter. The compiler does not compare the
// two, so a renamed entry needs its string changed as well.
inline constexpr const char* kImportarEjeDeInroads = "ImportarEjeDeInroads";
inline constexpr const char* kImportarRasDeInroads = "ImportarRasDeInroads";
inline constexpr const char* kImportarTraDeInroads = "ImportarTraDeInroads";

inline constexpr const char* kPluginClip = "Clip";
inline constexpr const char* kImportarEjeDeClipPLT = "ImportarEjeDeClipPLT";
inline constexpr const char* kImportarRasDeClipALZ = "ImportarRasDeClipALZ";
inline constexpr const char* kImportarTraDeClipTRV = "ImportarTraDeClipTRV";
inline constexpr const char* kImportarTraDeClipPRNPlataforma = "ImportarTraDeClipPRNPlataforma";
inline constexpr const char* kImportarTraDeClipPRNSubrasante = "ImportarTraDeClipPRNSubrasante";

inline constexpr const char* kPluginIvial = "Ivial";
inline constexpr const char* kImportarEjeDeIvialAli = "ImportarEjeDeIvialAli";
inline constexpr const char* kImportarRasDeIvialLsr = "ImportarRasDeIvialLsr";

inline constexpr const char* kPluginShapex = "Shapex";
// The shapefile is the source here and the destination in the export below; both keep the same
// parameter order.
inline constexpr const char* kImportarPuntosDeShapex = "ImportarPuntosDeShapex";
inline constexpr const char* kExportarPuntosToShapex = "ExportarPuntosToShapex";

inline constexpr const char* kPluginTextpts = "Textpts";
inline constexpr const char* kExportaPuntosConComas = "ExportaPuntosConComas";
inline constexpr const char* kExportaPuntosConTabulador = "ExportaPuntosConTabulador";
inline constexpr const char* kExportaPuntosConEspacios = "ExportaPuntosConEspacios";
inline constexpr const char* kImportarPuntos = "ImportarPuntos";
