#include "app/exports/html_report.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/exports/markup_text.h"
#include "platform/core/clock.h"

namespace {

constexpr const char* kCabecera =
    "<html><head>\n<title>#TITLE#</title>\n<meta name=\"author\" content=\"#AUTHOR#\">\n</head><body "
    "bgcolor=\"#BKCOLOR#\" text=\"#TEXTCOLOR#\" link=\"#0000ee\" alink=\"#0000ee\" vlink=\"#551a8b\">\n<table "
    "width=\"97%\" border=\"1\" cellspacing=\"2\" cellpadding=\"2\" bgcolor=\"#ffffcc\" "
    "align=\"center\">\n\n\n<caption><big><big><big><b><font "
    "color=\"#000000\">#CAPTION#</font><br></big></big></big></big><br></caption>\n<tbody>";
constexpr const char* kFilas =
    "              <tr>\n<th valign=\"bottom\" bgcolor=\"#D0972E\" "
    "align=\"center\"><small>#HEADLINE#<br></small></th>\n</tr>\n<tr>\n<td valign=\"middle\" bgcolor=\"#F1D88F\" "
    "align=\"center\"><small>#CELLCONTENT#<br></small></td>\n</tr>\n\n\n";
constexpr const char* kPie =
    "</tbody>\n</table>\n<br>\n<br>\n<font size=-1>\n<CENTER>\n<p><a href=\"#LINK#\">#LINKTEXT#</a></p>\n<hr width = "
    "\"20%\"; heigth = \"5\">\n#TIME#\n</CENTER>\n</body>\n</html>";
constexpr const char* kParrafoEnlace = "<p><a href=\"#LINK#\">#LINKTEXT#</a></p>";

std::string Parte(const std::string& plantilla, const char* desde, const char* hasta) {
  std::size_t i = plantilla.find(desde);
  std::size_t f = plantilla.find(hasta, i);
  if (i == std::string::npos || f == std::string::npos) return "";
  return plantilla.substr(i, f + std::string(hasta).size() - i);
}

std::string Hora() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  char h[64];
  std::snprintf(h, sizeof h, "%02d/%02d/%02d   %02d:%02d:%02d", t.wDay, t.wMonth, t.wYear, t.wHour, t.wMinute,
                t.wSecond);
  return h;
}

std::string Texto(const char* t) { return t ? t : ""; }

}  // namespace

CInformeHTML::CInformeHTML(const char* ruta, const char* titulo, const char* autor, const char* leyenda,
                           const char* enlace, const char* textoEnlace, const char* colorFondo, const char* colorTexto,
                           const char* color3, const char* color4)
    : titulo_(Texto(titulo)),
      autor_(Texto(autor)),
      colorFondo_(Texto(colorFondo)),
      colorTexto_(Texto(colorTexto)),
      leyenda_(Texto(leyenda)),
      color3_(Texto(color3)),
      color4_(Texto(color4)),
      enlace_(Texto(enlace)),
      textoEnlace_(Texto(textoEnlace)),
      plantillaCabecera_(kCabecera),
      plantillaFilas_(kFilas) {
  abierto_ = salida_.Abrir(ruta);
  plantillaTitulo_ = Parte(plantillaFilas_, "<th valign", "</th>");
  plantillaCelda_ = Parte(plantillaFilas_, "<td valign", "</td>");
  const std::size_t marca = plantillaCelda_.find("#CELLCONTENT#");
  celdaAntes_ = plantillaCelda_.substr(0, marca);
  celdaDespues_ = plantillaCelda_.substr(marca + std::string("#CELLCONTENT#").size()) + "\n";
  std::string pie = kPie;
  if (enlace_.empty()) {
    pie.erase(pie.find(kParrafoEnlace), std::string(kParrafoEnlace).size());
    plantillaPie_ = SustituirMarcadores(pie, {{"#TIME#", Hora()}});
  } else {
    plantillaPie_ = SustituirMarcadores(
        pie, {{"#LINK#", EscaparMarcado(enlace_)}, {"#LINKTEXT#", EscaparMarcado(textoEnlace_)}, {"#TIME#", Hora()}});
  }
}

CInformeHTML::~CInformeHTML() = default;

int CInformeHTML::EscribirTexto(const std::string& texto) { return abierto_ && salida_.Escribir(texto) ? 1 : 0; }

int CInformeHTML::EscribirCabecera() {
  return EscribirTexto(SustituirMarcadores(plantillaCabecera_, {{"#TITLE#", EscaparMarcado(titulo_)},
                                                                {"#AUTHOR#", EscaparMarcado(autor_)},
                                                                {"#BKCOLOR#", EscaparMarcado(colorFondo_)},
                                                                {"#TEXTCOLOR#", EscaparMarcado(colorTexto_)},
                                                                {"#CAPTION#", EscaparMarcado(leyenda_)}}) +
                       "\n");
}

int CInformeHTML::AbrirFilaTitulos() { return EscribirCabecera() && EscribirTexto("\n<tr>\n") ? 1 : 0; }

int CInformeHTML::EscribirTitulo(const char* texto) {
  return EscribirTexto(SustituirMarcadores(plantillaTitulo_, {{"#HEADLINE#", EscaparMarcado(Texto(texto))}}) + "\n");
}

int CInformeHTML::CerrarFilaTitulos() { return EscribirTexto("\n</tr>\n"); }

int CInformeHTML::AbrirFila() { return EscribirTexto("\n<tr>\n"); }

int CInformeHTML::EscribirCelda(const char* texto) {
  if (!abierto_) return 0;
  bool ok = salida_.Escribir(celdaAntes_);
  // Runs without markup characters go out as they are.
  const char* p = texto ? texto : "";
  while (ok && *p) {
    const std::size_t n = std::strcspn(p, "&<>\"");
    if (n) ok = salida_.Escribir(std::string_view(p, n));
    p += n;
    if (ok && *p) ok = salida_.Escribir(EscaparMarcado(std::string_view(p++, 1)));
  }
  return ok && salida_.Escribir(celdaDespues_) ? 1 : 0;
}

int CInformeHTML::CerrarFila() { return EscribirTexto("\n</tr>\n"); }

int CInformeHTML::EscribirPie() { return EscribirTexto(plantillaPie_); }

bool CInformeHTML::Terminar() { return abierto_ && salida_.Terminar(); }
