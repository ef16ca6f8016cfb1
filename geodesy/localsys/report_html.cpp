// The HTML report of a local system: general data, parameters, quality and
// the control points with their residuals. Every text is escaped: point
// names, paths and captions come from the user.
#include "geodesy/localsys/report_html.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "geodesy/localsys/local_transform.h"
#include "geodesy/localsys/parameter_text.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

void ReemplazarFinalTexto(char* texto, const char* cola) {
  const std::size_t n = std::strlen(texto), m = std::strlen(cola);
  if (m > n) {
    std::memcpy(texto, cola + (m - n), n);
    return;
  }
  std::memcpy(texto + n - m, cola, m);
}

void QuitarExtensionTRF(char* ruta) {
  char* punto = std::strrchr(ruta, '.');
  char* barra = std::strrchr(ruta, '\\');
  if (punto && (!barra || punto > barra)) *punto = '\0';
}

void NombreFicheroDeRutaTRF(char* salida, std::size_t tamano, const char* ruta) {
  const char* barra = std::strrchr(ruta, '\\');
  plat::CopyBounded(salida, tamano, barra ? barra + 1 : ruta);
}

void CarpetaDeRutaTRF(char* salida, std::size_t tamano, const char* ruta) {
  const char* barra = std::strrchr(ruta, '\\');
  plat::CopyBounded(salida, tamano, barra ? std::string_view(ruta, static_cast<std::size_t>(barra - ruta) + 1) : "");
}

namespace {

constexpr const char* kAbrirTabla = "<table class=ContTabla border=\"1\">\n";

std::string E(const char* t) { return EscaparHTML(t ? t : ""); }

std::string Numero(double v) {
  if (!Definido(v)) return "-";
  char b[64];
  std::snprintf(b, sizeof b, "%0.5lf", v);
  return b;
}

void Fila(FILE* f, const std::string& etiqueta, const std::string& valor) {
  std::fprintf(f, "<tr><td ><b>%s</b></td><td >%s</td></tr>\n", etiqueta.c_str(), valor.c_str());
}

}  // namespace

bool CTransformacionLocal::GenerarInformeHTML(const char* rutaNtr, const char* carpetaEstilo) {
  if (!rutaNtr || std::strlen(rutaNtr) < 3) return false;
  char ruta[MAX_PATH + 1];
  if (!plat::CopyBounded(ruta, sizeof ruta, rutaNtr)) return false;
  ReemplazarFinalTexto(ruta, "htm");
  plat::AtomicFile fichero;
  if (!fichero.Open(ruta)) return false;
  FILE* f = fichero.file();

  // The style sheet goes into "<name>_files\" beside the page.
  char carpeta[MAX_PATH + 1], nombre[MAX_PATH + 1];
  CarpetaDeRutaTRF(carpeta, sizeof carpeta, ruta);
  NombreFicheroDeRutaTRF(nombre, sizeof nombre, ruta);
  QuitarExtensionTRF(nombre);
  const std::string carpetaEstilos = std::string(nombre) + "_files";
  const std::string destino = std::string(carpeta) + carpetaEstilos;
  CreateDirectory(destino.c_str());
  CopyFile((std::string(carpetaEstilo ? carpetaEstilo : "") + "velmira.css").c_str(),
           (destino + "\\velmira.css").c_str(), FALSE);
  // A URL reference, so any browser finds it.
  const std::string enlace = carpetaEstilos + "/velmira.css";

  std::fprintf(f,
               "<html>\n<head><link rel=\"stylesheet\" href=\"%s\"></head>\n<body bgcolor=transparent>\n"
               "<h1 class=Titulo1><center>%s</center></h1>\n",
               E(enlace.c_str()).c_str(), E(TituloInforme).c_str());
  std::fprintf(f, "\n<hr class=Lineavacia />\n");

  SYSTEMTIME t;
  GetLocalTime(&t);
  char fecha[64];
  std::snprintf(fecha, sizeof fecha, "%02d/%02d/%02d   %02d:%02d:%02d", t.wDay, t.wMonth, t.wYear, t.wHour, t.wMinute,
                t.wSecond);
  std::fprintf(f, "<h3 class=Titulo2>%s</h3>\n%s", E(TituloDatosGenerales).c_str(), kAbrirTabla);
  std::fprintf(f, "<tr><td ><b>%s</b></td><td >%s</td></tr>\n", E(EtiquetaFichero).c_str(), E(rutaNtr).c_str());
  std::fprintf(f, "<tr><td ><b>%s</b></td><td>%s</td></tr>\n", E(EtiquetaTipo).c_str(), E(DescripcionTipo).c_str());
  std::fprintf(f, "<tr><td ><b>%s</b></td><td >%s</td></tr>\n", E(EtiquetaFecha).c_str(), fecha);
  std::fprintf(f, "</table>\n");

  std::fprintf(f, "<h3  class=Titulo2>%s</h3>\n%s", E(TituloParametros).c_str(), kAbrirTabla);
  EscribirFilasHTML(f);
  std::fprintf(f, "</table>\n");

  std::fprintf(f, "<h3 class=Titulo2>%s</h3>\n%s", E(TituloPrecision).c_str(), kAbrirTabla);
  const std::string emc = E(EtiquetaErrorMedio);
  if (!Definido(ErrorMedio3D) && !Definido(ErrorMedioH) && !Definido(ErrorMedioV)) {
    Fila(f, emc, "-");
  } else if (Dimension != 0 && !Compuesto) {
    if (Definido(ErrorMedio3D)) Fila(f, emc + " 3D", Numero(ErrorMedio3D));
    if (Definido(ErrorMedioH)) Fila(f, emc + " H", Numero(ErrorMedioH));
    if (Definido(ErrorMedioV)) Fila(f, emc + " V", Numero(ErrorMedioV));
  } else if (Compuesto) {
    if (Definido(ErrorMedioH)) Fila(f, emc + " H", Numero(ErrorMedioH));
    if (Definido(ErrorMedioV)) Fila(f, emc + " V", Numero(ErrorMedioV));
  } else if (Definido(ErrorMedioH)) {
    Fila(f, emc, Numero(ErrorMedioH));
  }
  std::string desviacion = "-";
  if (Compuesto) {
    double h, v;
    DesviacionesTipicas(&h, &v);
    if (Definido(h) && Definido(v)) desviacion = Numero(h) + " + " + Numero(v);
  } else if (Definido(Sigma0)) {
    desviacion = Numero(Sigma0);
  }
  Fila(f, E(EtiquetaDesviacionTipica), desviacion);
  double maximo[3];
  char nombres[3][kLongitudNombrePunto + 1];
  ResiduosMaximos(&maximo[0], nombres[0], &maximo[1], nombres[1], &maximo[2], nombres[2]);
  const char* etiquetas[3] = {EtiquetaResiduoMaximoX, EtiquetaResiduoMaximoY, EtiquetaResiduoMaximoZ};
  for (int e = 0; e < (Dimension == 1 ? 3 : 2); ++e) {
    std::string valor = "-";
    if (Definido(maximo[e])) valor = Numero(maximo[e]) + " (" + E(EtiquetaPunto) + " " + E(nombres[e]) + ")";
    Fila(f, E(etiquetas[e]), valor);
  }
  std::fprintf(f, "</table>\n");

  const int n = ListaPuntos ? ListaPuntos->NumeroElementos() : 0;
  if (n > 0) {
    std::fprintf(f, "<h3  class=Titulo2>%s</h3>\n%s", E(TituloPuntosControl).c_str(), kAbrirTabla);
    std::fprintf(f, "<tr><td><b>%s</b></td><td><b>%d</b></td></tr>\n", E(EtiquetaNumeroPuntos).c_str(), n);
    std::fprintf(f, "</table>\n%s", kAbrirTabla);
    std::string cabecera = "<tr><td><b>" + E(EtiquetaPunto) + "</b></td><td><b>" + E(CabeceraUsado) + "</b></td>";
    if (Dimension != 0) cabecera += "<td><b>" + E(CabeceraControl) + "</b></td>";
    for (int i = 0; i < 6; ++i) cabecera += "<td><b>" + E(CabecerasCoordenadas[i]) + "</b></td>";
    for (int i = 0; i < (Dimension != 0 ? 3 : 2); ++i) cabecera += "<td><b>" + E(CabecerasResiduos[i]) + "</b></td>";
    std::fprintf(f, "%s</tr>\n", cabecera.c_str());
    for (int i = 0; i < n; ++i) {
      const CPuntoControl& p = ListaPuntos->Elemento(i);
      std::string fila = "<tr><td>" + E(p.Nombre()) + "</td><td>" + E(p.Usado() ? TextoSi : TextoNo) + "</td>";
      if (Dimension != 0) {
        const char* tipo = p.ControlHorizontal() && p.ControlVertical() ? "3D"
                           : p.ControlHorizontal()                      ? "H"
                           : p.ControlVertical()                        ? "V"
                                                                        : "-";
        fila += std::string("<td>") + tipo + "</td>";
      }
      const double v[9] = {p.XOrigen(), p.YOrigen(), p.ZOrigen(), p.XDestino(), p.YDestino(), p.ZDestino(),
                           p.ResiduoX(), p.ResiduoY(), p.ResiduoZ()};
      for (int k = 0; k < (Dimension != 0 ? 9 : 8); ++k) fila += "<td>" + Numero(v[k]) + "</td>";
      std::fprintf(f, "%s</tr>\n", fila.c_str());
    }
    std::fprintf(f, "</table>\n");
  }
  std::fprintf(f, "</body>\n</html>\n");
  if (std::ferror(f)) {
    fichero.Abort();
    return false;
  }
  return fichero.Commit();
}
