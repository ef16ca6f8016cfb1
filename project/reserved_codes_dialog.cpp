#include "project/reserved_codes_dialog.h"

#include <cstring>

#include "platform/core/text.h"
#include "project/code_library.h"
#include "project/code_table.h"
#include "project/code_text.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

CDlgCodigosToma::CDlgCodigosToma(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

void CDlgCodigosToma::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Text(dx, kIdEje, eje);
  DDX_Text(dx, kIdLongitudinal, longitudinal);
  DDX_Text(dx, kIdTransversal, transversal);
}

BOOL CDlgCodigosToma::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 10, 56));
  CDlgBase::OnInitDialog();
  FijarTextoControl(this, kIdEtiquetaEje, ObtenerMensaje(0, 1, 29));
  FijarTextoControl(this, kIdEtiquetaTransversal, ObtenerMensaje(1, 3, 80));
  FijarTextoControl(this, kIdEtiquetaLongitudinal, ObtenerMensaje(1, 3, 79));
  auto Ajuste = [](const char* valor, int porDefecto) { return std::string(valor[0] ? valor : ObtenerMensaje(0, 10, porDefecto)); };
  eje = Ajuste(gConfiguracion.codReservEje, 30);
  longitudinal = Ajuste(gConfiguracion.codReservLon, 51);
  transversal = Ajuste(gConfiguracion.codReservTra, 33);
  for (int id : {kIdElegirEje, kIdElegirLongitudinal, kIdElegirTransversal})
    FijarTextoControl(this, id, ObtenerMensaje(0, 10, 17));
  UpdateData(FALSE);
  ObtenerFicheroCodigos(rutaBiblioteca_);
  return TRUE;
}

void CDlgCodigosToma::Elegir(std::string& campo) {
  UpdateData(TRUE);
  CTablaCodigos tabla;
  tabla.Mostrar(0);
  const std::string anterior = campo;
  const int fila = tabla.FilaActual;
  const bool hayFila = fila >= 0 && fila < tabla.Registros().Numero();
  if (hayFila) {
    char nombre[sizeof(RegistroCodigo::Nombre)];
    plat::CopyBounded(nombre, sizeof nombre, tabla.Registros()[fila].Nombre);
    RecortarCodigo(nombre);
    campo = nombre;
  }
  tabla.Grabar();
  if (hayFila) {
    ListaCodigos biblioteca{128};
    int n = 0;
    LeerFicheroCodigos(n, biblioteca, rutaBiblioteca_);
    // A setting holds 31 characters: a longer code would be stored cut,
    // naming a code the library lacks.
    if (campo.size() > kLongitudMaxima) {
      campo = anterior;
      MensajeError(ObtenerMensaje(0, 10, 54));
    } else if (ExisteCodigoDeTipo(biblioteca, campo.c_str(), kCodigoLinea) == 0) {
      campo = anterior;
      MensajeError(ObtenerMensaje(0, 10, 57));
    }
  }
  UpdateData(FALSE);
}

BOOL CDlgCodigosToma::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) switch (LOWORD(wParam)) {
      case kIdElegirEje: Elegir(eje); return TRUE;
      case kIdElegirLongitudinal: Elegir(longitudinal); return TRUE;
      case kIdElegirTransversal: Elegir(transversal); return TRUE;
      default: break;
    }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgCodigosToma::OnOK() {
  UpdateData(TRUE);
  plat::CopyBounded(gConfiguracion.codReservEje, sizeof gConfiguracion.codReservEje, eje.c_str());
  plat::CopyBounded(gConfiguracion.codReservTra, sizeof gConfiguracion.codReservTra, transversal.c_str());
  plat::CopyBounded(gConfiguracion.codReservLon, sizeof gConfiguracion.codReservLon, longitudinal.c_str());
  GrabarConfiguracion(gConfiguracion);
  CDlgBase::OnOK();
}
