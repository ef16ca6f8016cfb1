/*
 * Works out the next point number by reading the leading digits of every name and adding one to
 * the largest. The file version loads the points first and hands them to the same scan.
 */
#include "survey/measure/next_point_number.h"

#include <cctype>
#include <climits>

#include "project/typed_access.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

long NumeroDelNombre(const char* nombre) {
  long valor = 0;
  for (const char* c = nombre; std::isdigit(static_cast<unsigned char>(*c)); ++c) {
    // A name of many digits saturates rather than wrapping to a small number.
    if (valor > (LONG_MAX - 9) / 10) return LONG_MAX - 1;
    valor = valor * 10 + (*c - '0');
  }
  return valor;
}

}  // namespace

long SiguienteNumeroDePuntos(const CVectorBloques<RegistroPunto>& puntos) {
  if (puntos.Numero() == 0) return 1;
  long mayor = -32768;
  for (int i = 0; i < puntos.Numero(); ++i) {
    const long n = NumeroDelNombre(puntos.Elemento(i).Nombre);
    if (n > mayor) mayor = n;
  }
  // Cannot overflow, as NumeroDelNombre returns at most LONG_MAX - 1. Names 7, 12A and P30 read as
  // 7, 12 and 0, which gives 13.
  return mayor + 1;
}

long SiguienteNumeroFichero(const char* ruta) {
  CVectorBloques<RegistroPunto> puntos{128};
  if (LeerFicheroPuntos(puntos, ruta) != 1) {
    MensajeError(ObtenerMensaje(1, 7, 4));
    return 0;
  }
  return SiguienteNumeroDePuntos(puntos);
}
