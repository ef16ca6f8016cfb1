#pragma once
// Labels of a point's three coordinates after the job's coordinate system:
// grid or local-system coordinates, orthometric or ellipsoidal elevation.
// The kind is kept in the settings record (TipoCoordenadas, TipoAltitud).

inline constexpr int kTipoCoordenadasProyectadas = 2;
inline constexpr int kTipoCoordenadasLocales = 3;
inline constexpr int kTipoAltitudElipsoidal = 1;
inline constexpr int kTipoAltitudOrtometrica = 2;

inline constexpr int kLongitudNombreCoordenada = 32;

// Sets both kinds from the job's systems and saves the settings at once
// (1 saved, 0 when the settings file could not be written).
int FijarTipoCoordenadas(const char* crs, const char* verticalCrs, const char* localSystem);

// Each buffer holds kLongitudNombreCoordenada characters.
void NombresCoordenadas(char* primera, char* segunda, char* tercera);
void NombresCoordenadasGeograficas(char* primera, char* segunda, char* tercera);
