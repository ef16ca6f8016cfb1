#pragma once
// Reading the receiver observation file for the viewer and the exports: the
// lines one by one with the progress the screen shows, the point-file
// filter, and the degree texts of recorded positions.
#include <cstdint>
#include <functional>
#include <string>

#include "gnss/observation_file.h"

// What a reader tells the screen while it runs; any may be empty.
struct AvisosLectura {
  std::function<void()> paso;                  // one step of the bar (at most 100)
  std::function<void(int porcentaje)> texto;   // "%d %%", only when it changes
  std::function<bool()> cancelado;             // the surveyor stopped it
};

// The bar steps once whenever the bytes read reach the next hundredth of the
// file; the percentage is bytes x 100 / size, in 64 bits.
class AvanceLectura {
 public:
  AvanceLectura(std::int64_t tamano, const AvisosLectura& avisos);
  void Linea(std::size_t bytes);

 private:
  std::int64_t tamano_, leidos_ = 0, siguiente_ = 1;
  int porcentaje_ = -1;
  const AvisosLectura& avisos_;
};

enum class ResultadoLectura { kLeido, kCancelado, kSinFichero };

// Each line of up to 1024 characters (the line end included) in order; the
// callback gets the line as read. Stops when cancelled.
ResultadoLectura LeerLineasObservaciones(const char* ruta, const AvisosLectura& avisos,
                                         const std::function<void(char* linea)>& porLinea);

// The observation lines that split into a record: empty and "#" lines are
// skipped; with a point file only the points stored in a file of its name.
ResultadoLectura LeerPuntosObservados(const char* ruta, const char* ficheroPuntos, const AvisosLectura& avisos,
                                      const std::function<void(const RegistroGPS&)>& porPunto);

// The name after the last backslash.
std::string NombreDeRuta(const std::string& ruta);

// "%d° %d' %0.4lf'' %c" of a signed ddmm.mmmm value (the degree sign as
// the byte 0xB0), with the hemisphere letters for positive and negative.
std::string TextoGradosObservacion(double valor, char positivo, char negativo);
// The same in the caller's buffer.
const char* TextoGradosObservacion(double valor, char positivo, char negativo, char* texto, std::size_t tamano);
