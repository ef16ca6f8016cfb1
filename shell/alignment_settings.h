#pragma once
// The registry settings of alignment fitting and editing, sub-key "Eje".
// Each call declares the setting (reading it, or writing its default).
#include "shell/registry_settings.h"

inline constexpr const char* kSubclaveEje = "Eje";

inline double ToleranciaDistanciaEje() { return CParametroReal(kSubclaveEje, "ToleranciaDistancia", 0.001).Valor(); }
inline double ToleranciaAngularEje() { return CParametroReal(kSubclaveEje, "ToleranciaAngular", 0.0001).Valor(); }
inline double ToleranciaRadiosEje() { return CParametroReal(kSubclaveEje, "ToleranciaRadios", 0.001).Valor(); }
inline double DistClotoideEje() { return CParametroReal(kSubclaveEje, "DistClotoide", 1.0, 0.001, 100000.0).Valor(); }
inline double VelocidadEje() { return CParametroReal(kSubclaveEje, "Velocidad", 80.0, 0.0, 1000.0).Valor(); }
inline int IteracionesEncajeEje() { return CParametroEntero(kSubclaveEje, "IteracionesEncaje", 256).Valor(); }
inline int FinalRectaFijoEje() { return CParametroEntero(kSubclaveEje, "FinalRectaFijo", 1).Valor(); }
inline constexpr const char* kValorFicheroNorma = "FicheroNorma";
inline constexpr const char* kFicheroNormaPorDefecto = "ES-QOV3.DAT";
