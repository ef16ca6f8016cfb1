// Storing a point from a measurement screen's controls or from its map view.
#include <cstdio>
#include <string>

#include "gnss/current_position.h"
#include "gnss/epoch_dialog.h"
#include "gnss/observation_file.h"
#include "gnss/precision_warning.h"
#include "gnss/receiver_services.h"
#include "gnss/working_values.h"
#include "platform/core/text.h"
#include "project/code_text.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/measure/busy_flag.h"
#include "survey/measure/measurement_screen.h"
#include "survey/measure/reserved_code_check.h"

namespace {

}  // namespace

// The early returns all come before the points file and the observation line are written, so
// SinPosicion and Rechazado leave both as they were. Past that point nothing turns back: the
// observation line is written even when AnadirPuntoFichero fails, and the result only tells the
// two cases apart. desdeControles is true for the screen's own fields and false for the map view,
// whose name and code come from members.
ResultadoGrabacion CDlgMedicion::Grabar(const char* nombre, std::string codigo, bool desdeControles,
                                        RegistroPunto& registro, int& epocas) {
  registro = RegistroPunto{};
  plat::CopyBounded(registro.Nombre, sizeof registro.Nombre, nombre);
  double sx = kValorNoDefinido, sy = kValorNoDefinido, sz = kValorNoDefinido;
  epocas = 1;

  PosicionGPS p;
  if (gNumeroEpocas > 1) {
    // Read before the dialog is set up, because gMostrarLecturas fills dlg.lista; a store from the
    // map view uses the last value.
    if (desdeControles && ids_.conEpocas) gMostrarLecturas = IsDlgButtonChecked(ids_.mostrarLecturas) ? 1 : 0;
    CDlgEpocas dlg(this);
    dlg.lista = gMostrarLecturas;
    dlg.DoModal();
    if (dlg.Estado() != 1) return ResultadoGrabacion::SinPosicion;
    dlg.ObtenerResultado(p, &sx, &sy, &sz);
    epocas = gNumeroEpocas;
  } else if (!ObtenerPosicionGPS(p)) {
    return ResultadoGrabacion::SinPosicion;
  }

  char titulo[256];
  std::snprintf(titulo, sizeof titulo, ObtenerMensaje(1, 8, 43), registro.Nombre);
  char mensaje[kLongitudMensajePrecision] = "";
  int respuesta = IDOK;
  // A failed check stops the store only when the answer is IDCANCEL; any other answer goes on with
  // the same position. p must be filled by now, from the averaging or from a single fix.
  if (!ComprobarPrecisionPosicion(mensaje, titulo, p.pdop, p.hp, p.vp, p.satelites, p.textoSolucion, &respuesta, 1,
                                  0)) {
    if (desdeControles) MostrarControlesEpocas(gNumeroEpocas != 1);
    if (respuesta == IDCANCEL) return ResultadoGrabacion::Rechazado;
  }

  codigo = CodigoRecortado(codigo);
  // Any code of the list, not only the whole text: "TPL I" or "P1,TPL"
  // would join the point to a grouping all the same. Looked at before the
  // code control takes the codes, which may add them to the library.
  std::string reservado;
  if (const int indice = CodigoReservado(codigo.c_str(), reservado)) {
    char texto[320];
    std::snprintf(texto, sizeof texto, ObtenerMensaje(0, 10, indice), reservado.c_str());
    MensajeError(texto);
    return ResultadoGrabacion::Rechazado;
  }
  // The code control works on a separate copy, so the record and the observation line keep codigo
  // whatever happens to siguiente. An empty code from the controls skips the call, while the map
  // view hands over even an empty one.
  std::string siguiente = codigo;
  if (codigos_ && (!desdeControles || !codigo.empty()) && !codigos_->FijarCodigos(siguiente))
    return ResultadoGrabacion::Rechazado;

  registro.X = p.x;
  registro.Y = p.y;
  registro.Z = p.z;
  plat::CopyBounded(registro.Codigo, sizeof registro.Codigo, codigo.c_str());
  const int anadido = AnadirPuntoFichero(registro);
  if (codigos_ && (anadido || !desdeControles)) {
    if (desdeControles) codigos_->RellenarCodigos(codigo.c_str());
    codigos_->FijarCodigoSufijo(codigo.c_str(), siguiente);
  }

  // The epoch count goes into the observation line only: code CASA averaged over 5 epochs is
  // written there as CASA(5E), while the record keeps CASA.
  std::string observacion = codigo;
  if (epocas > 1) {
    char cuenta[24];
    std::snprintf(cuenta, sizeof cuenta, "(%dE)", epocas);
    observacion += cuenta;
  }
  CFicheroGPS().GrabarPunto('P', etiqueta_, registro.Nombre, observacion.c_str(), gNombreBase, rutaPuntos_,
                            gAlturaAntena, p);

  if (epocas > 1) {
    char texto[128];
    // sx alone decides whether the three deviations are shown as numbers or as question marks.
    if (sx == kValorNoDefinido) std::snprintf(texto, sizeof texto, "Sx ?   Sy ?   Sz ?");
    else std::snprintf(texto, sizeof texto, "Sx %0.3lf  Sy %0.3lf  Sz %0.3lf", sx, sy, sz);
    FijarTextoControl(this, ids_.desviaciones, texto);
  }
  return anadido ? ResultadoGrabacion::Grabado : ResultadoGrabacion::FalloFichero;
}

bool CDlgMedicion::PosicionParaGrabar(const char* nombre, PosicionGPS& p) {
  if (!ObtenerPosicionGPS(p)) return false;
  char titulo[256];
  std::snprintf(titulo, sizeof titulo, ObtenerMensaje(1, 8, 43), nombre);
  char mensaje[kLongitudMensajePrecision] = "";
  int respuesta = IDOK;
  // True when the check passes, or when it fails with an answer other than IDCANCEL. respuesta
  // starts as IDOK, so a check that leaves it alone does not block the store.
  return ComprobarPrecisionPosicion(mensaje, titulo, p.pdop, p.hp, p.vp, p.satelites, p.textoSolucion, &respuesta, 1,
                                    0) ||
         respuesta != IDCANCEL;
}

void CDlgMedicion::GrabarPunto() {
  if (Ocupado()) return;
  if (!ComprobarAlturaAntena()) return;
  // Taken after the Ocupado() test, which reads this same flag and would otherwise refuse the
  // store that set it.
  Ocupacion o(ocupado_);
  char nombre[kLongitudNombrePunto] = "";
  GetDlgItemText(ids_.nombre, nombre, sizeof nombre);
  std::string codigo;
  if (codigos_ && !codigos_->LeerCodigos(codigo)) return;
  RegistroPunto r;
  int epocas = 1;
  const ResultadoGrabacion resultado = Grabar(nombre, codigo, true, r, epocas);
  // FalloFichero moves the name on as well, because the observation line already carries it. The
  // other results wrote nothing, so the name stays for the next try.
  if (resultado != ResultadoGrabacion::Grabado && resultado != ResultadoGrabacion::FalloFichero) return;
  char siguiente[kLongitudNombrePunto];
  SiguienteNombrePunto(siguiente, r.Nombre);
  FijarTextoControl(this, ids_.nombre, siguiente);
}

int CDlgMedicion::GrabarPuntoGrafico() {
  if (Ocupado()) return 0;
  Ocupacion o(ocupado_);
  int epocas = 1;
  const ResultadoGrabacion resultado = Grabar(nombreGrafico_, codigoGrafico_, false, registroGrafico_, epocas);
  // A point the points file did not take is not drawn, feeds no line and
  // keeps its name: its observation line alone stays.
  if (resultado != ResultadoGrabacion::Grabado) return 0;
  // A start suffix puts this point into row 0 of the open line and leaves row 1 alone. The end and
  // close flags are only raised here, not lowered.
  if (TieneSufijoInicio(registroGrafico_.Codigo)) {
    lineaAbierta_[0][0] = registroGrafico_.X;
    lineaAbierta_[0][1] = registroGrafico_.Y;
    lineaAbierta_[0][2] = registroGrafico_.Z;
  }
  if (TieneSufijoFin(registroGrafico_.Codigo)) finLinea_ = 1;
  if (TieneSufijoCierre(registroGrafico_.Codigo)) cierreLinea_ = 1;
  char siguiente[kLongitudNombrePunto];
  SiguienteNombrePunto(siguiente, registroGrafico_.Nombre);
  FijarNombreGrafico(siguiente);
  return 1;
}
