#pragma once
// Corrects the heights of an external point file with the depths of an
// echo-sounder log: each point takes the depth of the first log line with
// its two keys (compared as texts, case aside) and is written with its
// height less that depth.
#include <string>
#include <string_view>

enum ResultadoAlturasSonda {
  kAlturasCorregidas = 1,
  kErrorFicheroExterno = -1,
  kErrorFicheroDestino = -2,  // not created
  kErrorEscrituraDestino = -5,  // not written whole or not renamed
  kErrorFicheroSonda = -3,
  kDestinoEsOrigen = -4,      // the destination is the external or the log file
};

// The destination is written whole through a temporary file: on any error
// an earlier destination stays as it was. corregidos counts the written
// points.
int CorregirAlturasSonda(const char* externo, const char* sonda, const char* destino, long* corregidos);

// The pieces of one line, as the tool reads them.
namespace alturas_sonda {

// Fields at blanks, ';', tabs and line ends; false below five fields. The
// key is the first two, the height the fifth.
bool PartirLineaExterna(std::string_view linea, std::string campos[5]);
// Fields at ';' and line ends; false below three (keys and depth).
bool PartirLineaSonda(std::string_view linea, std::string campos[3]);
// A decimal number with '.' or a first ',' as its decimal sign; false when
// the whole text is no finite number.
bool LeerDecimal(std::string_view texto, double& valor);
// The corrected height written as the height was ("%0.3lf", a decimal comma
// kept); false when the height or the depth is no number.
bool AlturaCorregida(const std::string& altura, const std::string& profundidad, std::string& salida);
// The output line of a point and its corrected height.
std::string LineaCorregida(const std::string campos[5], const std::string& altura);
// The key of a line (both fields, case aside).
std::string Clave(const std::string& a, const std::string& b);

}  // namespace alturas_sonda
