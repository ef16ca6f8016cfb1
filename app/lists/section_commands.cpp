// The cross-section commands of the main menu: a new empty file, a file
// imported through an exchange format, a generated one, and the deletion of
// a file with its station index.
#include <string>

#include "app/exchange/format_import_dialog.h"
#include "app/lists/section_list_screen.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "road/normalizacion_transversales.h"
#include "road/transversales.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

namespace {

GeneradorSeccionSencilla& Generador() {
  static GeneradorSeccionSencilla g;
  return g;
}

void ErrorConRuta(int f, int g, int i, const std::string& ruta) {
  const std::string t = std::string(ObtenerMensaje(f, g, i)) + "\n" + ruta;
  MensajeError(t.c_str());
}

// The station index beside a section file, written afresh: an index left
// from an older file of that name would send reads into other sections.
bool IndiceNuevo(const std::string& ruta) {
  CTransversales t;
  return t.CrearIndice(ruta.c_str()) == 1;
}

}  // namespace

void FijarGeneradorSeccionSencilla(GeneradorSeccionSencilla generador) { Generador() = std::move(generador); }

void CDlgArbolCarpetas::NuevoFicheroModificados() {
  char ruta[kLongitudRuta];
  if (!ElegirFicheroLista(ruta, "tra", CDlgSeleccionFichero::kModoGuardar, "", 0)) return;
  const int lugar = LugarEnLista(ruta);
  if (lugar < 0) return;
  if (lugar == 0) {
    // The file and its index are made before the job names the file.
    if (!plat::WriteFileAtomically(ruta, "") || !IndiceNuevo(ruta)) return ErrorConRuta(1, 5, 165, ruta);
    if (!AnadirALista(ruta)) return;
    LlenarArbol();
  }
  HacerActual(ruta);
}

void CDlgArbolCarpetas::ImportarFicheroModificados() {
  CDlgImportarFormato dlg(m_hWnd ? this : nullptr);
  dlg.tipoDatos = kComponenteModificados;
  dlg.modo = 0;
  if (dlg.DoModal() != IDOK || dlg.resultado != 1 || dlg.Destino().empty()) return;
  const std::string ruta = dlg.Destino();
  const int lugar = LugarEnLista(ruta);
  if (lugar < 0) return;
  if (lugar == 0) {
    if (!AnadirALista(ruta)) return;
    LlenarArbol();
  }
  OrdenarFicheroTransversales(ruta.c_str());
  // The import replaced the file whole: its old index no longer fits it.
  if (!IndiceNuevo(ruta)) {
    char indice[kLongitudRuta];
    if (CTransversales::RutaIndice(ruta.c_str(), indice, sizeof indice) && ExisteFichero(indice)) BorrarFichero(indice);
  }
  HacerActual(ruta);
}

void CDlgArbolCarpetas::BorrarFicheroModificados() {
  char ruta[kLongitudRuta];
  if (!ElegirFicheroLista(ruta, "tra", CDlgSeleccionFichero::kModoAbrir, "", 0)) return;
  char pregunta[600];
  FormatearMensaje(pregunta, sizeof pregunta, ObtenerMensaje(1, 5, 186), {ruta});
  if (!PreguntaSiNo(pregunta)) return;
  // A job file that cannot be rewritten keeps naming the file: it stays.
  if (QuitarFicheroProyecto(ruta, kComponenteModificados) != 1) return;
  RecordarCarpeta(ruta);
  LlenarArbol();
  // The index goes first: no index outlives its file to mislead a later
  // file of that name.
  char indice[kLongitudRuta];
  const bool conIndice = CTransversales::RutaIndice(ruta, indice, sizeof indice) && plat::FileExists(indice);
  if ((conIndice && !BorrarFichero(indice)) || !BorrarFichero(ruta)) {
    MensajeError(ObtenerMensaje(1, 5, 168));
    return;
  }
  MensajeInformacion(ObtenerMensaje(1, 5, 167));
  if (plat::EqualsNoCase(ruta, gFicheroTransversalesActual)) gFicheroTransversalesActual[0] = '\0';
}

void CDlgArbolCarpetas::GenerarSeccionSencilla() {
  // Installed by the program at start-up.
  if (!Generador()) return;
  char ruta[kLongitudRuta] = {};
  if (Generador()(ruta, m_hWnd ? this : nullptr) != 1 || !ruta[0]) return;
  const int lugar = LugarEnLista(ruta);
  if (lugar < 0) return;
  if (lugar == 0) {
    if (!AnadirALista(ruta)) return;
    LlenarArbol();
  }
  HacerActual(ruta);
}
