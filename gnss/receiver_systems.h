#pragma once
// Receiver styles, the job's coordinate systems on the receiver side and the
// projection of a receiver position into the job's system.

// Reads the named style of the current driver and model and makes its
// tolerances and antenna the working values; 1, or 0 leaving them as they were.
int CargarEstiloGPS(const char* estilo);
// Path of the style file of that name, in the driver's folder (a buffer of
// 260). A name that would reach outside that folder gives an empty path.
void RutaFicheroEstilo(char* ruta, const char* estilo);

// Prepares the transformation from the receiver's system to the job's four
// codes; 1 ok, 0 after (1,5,132).
int PrepararSistemasGPS(const char* crs, const char* transformacion, const char* crsVertical,
                        const char* transformacionVertical);
// Loads the job's local system when the coordinate kind is local. When its
// file cannot be read the job keeps it, local work is refused until it loads
// (gSistemaLocalNoDisponible) and (1,2,127) says so.
void ComprobarSistemaLocal();
void CargarSistemaLocalNTR(const char* ruta, int preguntar);

// Latitude and longitude in signed NMEA ddmm.mmmm; 1 when transformed.
int ProyectarPosicionGPS(double* x, double* y, double* z, double latitud, double longitud, double altura);
void NMEAAGradosMinutosSegundos(double valor, int* grados, int* minutos, double* segundos);
