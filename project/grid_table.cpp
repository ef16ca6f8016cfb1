#include "project/grid_table.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/core/text.h"
#include "platform/ui/wnd.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/program_folders.h"

ColumnaGrid::ColumnaGrid(const char* titulo, int tipoCelda, int tipoValor, int decimales, int editable,
                         int permiteVacio, int permiteRepetidos, int textoLibre)
    : TipoCelda(tipoCelda),
      TipoValor(tipoValor),
      Decimales(decimales),
      Editable(editable),
      PermiteVacio(permiteVacio),
      PermiteRepetidos(permiteRepetidos),
      TextoLibre(textoLibre) {
  plat::CopyBounded(Titulo, sizeof Titulo, titulo ? titulo : "");
}

void CamposTexto(ListaColumnas columnas, std::string& texto) {
  texto.clear();
  for (int i = 0; i < columnas.Numero(); ++i) {
    const ColumnaGrid& c = columnas[i];
    texto += c.Titulo;
    texto += ';';
    for (int v : {c.TipoCelda, c.TipoValor, c.Decimales, c.Editable, c.PermiteVacio, c.PermiteRepetidos, c.TextoLibre})
      texto += std::to_string(v) + ";";
  }
}

void PrepararTablaGrid(CTablaGrid& tabla, const char* ruta) {
  const char* nombre = "";
  if (ruta) {
    const char* barra = std::strrchr(ruta, '\\');
    nombre = barra ? barra + 1 : ruta;
  }
  plat::CopyBounded(tabla.NombreFichero, sizeof tabla.NombreFichero, nombre);
  plat::CopyBounded(tabla.CarpetaMensajes, sizeof tabla.CarpetaMensajes, gCarpetaMensajes);
}

void MostrarTablaGrid(CEnlaceGrid& enlace, CTablaGrid& tabla, const PasosTabla& p) {
  auto cursor = std::make_unique<CWaitCursor>();
  enlace.Iniciar(&tabla);
  if (!enlace.Cargado()) return;
  if (p.ajustes) p.ajustes(enlace);
  std::string campos;
  if (p.columnas) CamposTexto(*p.columnas, campos);
  enlace.Campos(campos.c_str());
  if (p.despuesCampos) p.despuesCampos(enlace);
  enlace.NumDeFilas(p.registros + 1);
  enlace.NombreFichero(p.nombre ? p.nombre : tabla.NombreFichero);
  if (p.antesCeldas) p.antesCeldas(enlace);
  if (p.celdas)
    for (int i = 0; i < p.registros; ++i) p.celdas(enlace, i);
  cursor.reset();
  enlace.MostrarGrid(p.modo);
  enlace.Descargar();
}

namespace {

// As "%0.*lf" prints it, without printf's cost on a table of 100 000 rows.
std::string Decimales(double v, int decimales) {
  char t[400];
  auto r = std::to_chars(t, t + sizeof t, v, std::chars_format::fixed, decimales);
  if (r.ec != std::errc()) {
    std::snprintf(t, sizeof t, "%0.*lf", decimales, v);
    return t;
  }
  return std::string(t, r.ptr);
}

}  // namespace

std::string Texto3(double v) { return Decimales(v, 3); }
std::string Texto4(double v) { return Decimales(v, 4); }

int AvisarGrabacion(int resultado, const char* ruta) {
  if (resultado) return 1;
  char t[512];
  FormatearMensaje(t, sizeof t, ObtenerMensaje(0, 11, 5), {ruta ? ruta : ""});
  MensajeError(t);
  return 0;
}

bool CopiarCampo(char* campo, std::size_t tamano, const char* texto) {
  return plat::CopyBounded(campo, tamano, texto ? texto : "");
}
