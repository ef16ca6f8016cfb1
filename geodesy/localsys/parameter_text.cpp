#include "geodesy/localsys/parameter_text.h"

#include "geodesy/localsys/angles.h"
#include "geodesy/localsys/control_point.h"
#include "geodesy/localsys/plane_models.h"

namespace {

void Texto(char* texto, const char* formato, const char* formatoDoble, double valor, double desviacion) {
  if (!Definido(valor))
    std::snprintf(texto, kLongitudTextoParametro, "?");
  else if (!Definido(desviacion))
    std::snprintf(texto, kLongitudTextoParametro, formato, valor);
  else
    std::snprintf(texto, kLongitudTextoParametro, formatoDoble, valor, desviacion);
}

}  // namespace

void TextoLongitud(char* texto, double valor, double desviacion) {
  Texto(texto, "%0.5lf", "%0.5lf \xB1 %0.5lf", valor, desviacion);
}

void TextoEscala(char* texto, double valor, double desviacion) {
  Texto(texto, "%0.8lf", "%0.8lf \xB1 %0.8lf", valor, desviacion);
}

void TextoAngulo(char* texto, double radianes, double desviacion) {
  if (!Definido(radianes)) {
    std::snprintf(texto, kLongitudTextoParametro, "?");
    return;
  }
  char a[30], d[30];  // an angle text is at most 19 characters
  FormatearAnguloSexagesimal(a, radianes, sizeof a);
  if (!Definido(desviacion)) {
    std::snprintf(texto, kLongitudTextoParametro, "%s", a);
    return;
  }
  FormatearAnguloSexagesimal(d, desviacion, sizeof d);
  std::snprintf(texto, kLongitudTextoParametro, "%s \xB1 %s", a, d);
}

std::string EscaparHTML(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

void FilaHTML(FILE* f, const char* celdaEtiqueta, const char* etiqueta, const char* celdaValor, const char* valor) {
  std::fprintf(f, "<tr>%s<b>%s</b></td>%s%s</td></tr>\n", celdaEtiqueta, EscaparHTML(etiqueta).c_str(), celdaValor,
               EscaparHTML(valor).c_str());
}
