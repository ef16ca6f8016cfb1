#include "survey/measure/measurement_screen.h"

#include <cstdio>
#include <cstring>

#include "gnss/antenna_dialog.h"
#include "gnss/current_position.h"
#include "gnss/precision_dialog.h"
#include "gnss/receiver_services.h"
#include "gnss/receiver_style.h"
#include "gnss/sounder_binding.h"
#include "gnss/working_values.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/shell.h"
#include "project/code_text.h"
#include "project/coordinate_labels.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

int gMostrarLecturas = 0;
DWORD gUltimaTeclaRapida = 0;

CDlgMedicion::CDlgMedicion(int plantilla, CWnd* padre) : CDlgBase(plantilla, padre) {
  gPantallaMedicionActiva = true;
}

CDlgMedicion::~CDlgMedicion() {
  codigos_.reset();
  gPantallaMedicionActiva = false;
  for (int i = 0; i < lineas_.Numero(); ++i) lineas_.Elemento(i).LiberarPolilineas();
  if (fuenteValores_) DeleteObject(fuenteValores_);
}

void CDlgMedicion::FijarFicheroPuntos(const char* ruta) { plat::CopyBounded(rutaPuntos_, sizeof rutaPuntos_, ruta); }
void CDlgMedicion::FijarNombreGrafico(const char* nombre) {
  plat::CopyBounded(nombreGrafico_, sizeof nombreGrafico_, nombre);
}
void CDlgMedicion::FijarCodigoGrafico(const char* codigo) {
  plat::CopyBounded(codigoGrafico_, sizeof codigoGrafico_, codigo);
}

void CDlgMedicion::FijarControlesValores(int nombre, int codigo, int antena) {
  ids_.nombre = nombre;
  ids_.valor[0] = kIdX;
  ids_.valor[1] = kIdY;
  ids_.valor[2] = kIdZ;
  ids_.etiqueta[0] = kIdEtiquetaX;
  ids_.etiqueta[1] = kIdEtiquetaY;
  ids_.etiqueta[2] = kIdEtiquetaZ;
  ids_.codigo = codigo;
  ids_.antena = antena;
}

void CDlgMedicion::FijarControlesMedicion(int nombre, int codigo, int antena) {
  FijarControlesValores(nombre, codigo, antena);
  ids_.numeroEpocas = kIdNumeroEpocas;
  ids_.desviaciones = kIdDesviaciones;
  ids_.etiquetaEpocas = kIdEtiquetaEpocas;
  ids_.grupoEpocas = kIdGrupo;
  ids_.mostrarLecturas = kIdMostrarLecturas;
  ids_.conEpocas = 1;
}

void CDlgMedicion::TextoNumero(int id, const char* formato, double valor) {
  char texto[64];
  std::snprintf(texto, sizeof texto, formato, valor);
  FijarTextoControl(this, id, texto);
}

int CDlgMedicion::IniciarMedicion() {
  GXOpenInput();
  gUltimaTeclaRapida = GetTickCount();
  LOGFONT lf{};
  lf.lfHeight = 18;
  lf.lfWeight = 700;
  lf.lfPitchAndFamily = 0x20;
  plat::CopyBounded(lf.lfFaceName, sizeof lf.lfFaceName, "Arial");
  fuenteValores_ = CreateFontIndirect(&lf);
  for (int i = 0; i < 3; ++i) {
    for (int id : {ids_.valor[i], ids_.etiqueta[i]})
      if (CWnd* c = GetDlgItem(id)) c->SetFont(fuenteValores_, FALSE);
  }
  TextoNumero(ids_.antena, "%0.3lf", gAlturaAntena);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%ld", SiguienteNumeroPunto(rutaPuntos_));
  FijarTextoControl(this, ids_.nombre, texto);
  plat::CopyBounded(etiqueta_, sizeof etiqueta_, "_____");
  return 1;
}

void CDlgMedicion::GuardarAlturaEnEstilo() {
  char ruta[kLongitudRutaEstilo];
  RutaFicheroEstiloActual(ruta);
  EstiloGPS estilo;
  IniciarEstiloGPS(estilo);
  FijarRutaEstiloGPS(estilo, ruta);
  if (!LeerEstiloGPS(estilo)) return;
  estilo.alturaAntena = gAlturaAntena;
  GrabarEstiloGPS(estilo);
}

int CDlgMedicion::Cerrar() {
  if (Ocupado()) return 0;
  // A height that does not read keeps the screen: closing would write the
  // last good one into the style behind the surveyor's back.
  if (!ComprobarAlturaAntena()) return 0;
  if (fuenteValores_) {
    for (int i = 0; i < 3; ++i)
      for (int id : {ids_.valor[i], ids_.etiqueta[i]})
        if (CWnd* c = GetDlgItem(id)) c->SetFont(nullptr, FALSE);
    DeleteObject(fuenteValores_);
    fuenteValores_ = nullptr;
  }
  GXCloseInput();
  GuardarAlturaEnEstilo();
  CDlgBase::OnOK();
  return 1;
}

void CDlgMedicion::RefrescoPosicion(void* pantalla, int) { static_cast<CDlgMedicion*>(pantalla)->RefrescarPosicion(); }

void CDlgMedicion::RefrescarPosicion() {
  if (Ocupado()) return;
  PosicionGPS p;
  p.tipoAltitud = gConfiguracion.TipoAltitud;
  p.tipoCoordenadas = gConfiguracion.TipoCoordenadas;
  const int valida = ObtenerPosicionGPS(p);
  MostrarPosicion(p, valida);
}

int CDlgMedicion::MostrarPosicion(const PosicionGPS& p, int valida) {
  // A fix refused only for a missing depth is still a position to show.
  if (!valida && p.sinProfundidad && p.x != kValorNoDefinido) valida = 1;
  const int tipo = gConfiguracion.TipoCoordenadas;
  if (tipo == kTipoCoordenadasLocales || tipo == kTipoCoordenadasProyectadas) {
    const double v[3] = {tipo == kTipoCoordenadasLocales ? p.x : p.xProyectada,
                         tipo == kTipoCoordenadasLocales ? p.y : p.yProyectada,
                         tipo == kTipoCoordenadasLocales ? p.z : p.zProyectada};
    for (int i = 0; i < 3; ++i) {
      if (valida) TextoNumero(ids_.valor[i], "%0.3lf", v[i]);
      else FijarTextoControl(this, ids_.valor[i], ObtenerMensaje(1, 8, 3));
    }
  }
  // The job's own names: grid X and Y, or local ones.
  char nombres[3][kLongitudNombreCoordenada];
  NombresCoordenadas(nombres[0], nombres[1], nombres[2]);
  for (int i = 0; i < 2; ++i) FijarTextoControl(this, ids_.etiqueta[i], nombres[i]);
  char tercera[kLongitudNombreCoordenada + 32];
  plat::CopyBounded(tercera, sizeof tercera, nombres[2]);
  if (valida && SondaActiva()) {
    const double profundidad = gConfiguracion.EcosondaProfAMostrar == 1 ? p.profundidadB : p.profundidadA;
    if (p.sinProfundidad) std::snprintf(tercera, sizeof tercera, "%s - ?", nombres[2]);
    else std::snprintf(tercera, sizeof tercera, "%s - %0.2lf", nombres[2], profundidad);
  }
  FijarTextoControl(this, ids_.etiqueta[2], tercera);
  return 1;
}

void CDlgMedicion::LeerAlturaAntena() {
  char texto[64] = "";
  GetDlgItemText(ids_.antena, texto, sizeof texto);
  double valor = 0.0;
  // Half-typed text leaves the last good height in force.
  if (EsReal(texto, valor)) gAlturaAntena = valor;
}

int CDlgMedicion::ComprobarAlturaAntena() {
  if (!ids_.antena || !GetDlgItem(ids_.antena)) return 1;
  char texto[64] = "";
  GetDlgItemText(ids_.antena, texto, sizeof texto);
  if (!ValidarCampo(texto, kCampoReal, LimiteCampo{}, LimiteCampo{})) return 0;
  LeerAlturaAntena();
  return 1;
}

void CDlgMedicion::EditarAntena() {
  if (Ocupado()) return;
  SuspenderRefresco();
  GuardarAlturaEnEstilo();
  if (MostrarAntena(1, this)) TextoNumero(ids_.antena, "%0.3lf", gAlturaAntena);
  ReanudarRefresco();
}

void CDlgMedicion::EditarPrecision() {
  if (Ocupado()) return;
  SuspenderRefresco();
  GuardarAlturaEnEstilo();
  MostrarPrecisionGrabacion(this);
  TextoNumero(ids_.antena, "%0.3lf", gAlturaAntena);
  ReanudarRefresco();
}

void CDlgMedicion::MostrarControlesEpocas(int mostrar) {
  if (!ids_.conEpocas) return;
  for (int id : {ids_.grupoEpocas, ids_.desviaciones, ids_.mostrarLecturas, ids_.etiquetaEpocas, ids_.numeroEpocas})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(mostrar ? SW_SHOW : SW_HIDE);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%d", gNumeroEpocas);
  FijarTextoControl(this, ids_.numeroEpocas, texto);
  FijarTextoControl(this, ids_.desviaciones, "Sx        Sy        Sz");
}

void CDlgMedicion::FijarBitmapsBotones(CBotonBitmap* grabar, CBotonBitmap* grafico, CBotonBitmap* antena,
                                       CBotonBitmap* calidad, CBotonBitmap* tabla, CBotonBitmap* nuevo) {
  struct {
    CBotonBitmap* boton;
    int n, s, f;
  } botones[] = {{grabar, 473, 474, 479}, {grafico, 483, 484, 485}, {antena, 486, 488, 489},
                 {calidad, 493, 494, 495}, {tabla, 490, 491, 492},  {nuevo, 496, 497, 498}};
  for (const auto& b : botones)
    if (b.boton) b.boton->LoadBitmaps(b.n, b.s, b.f);
  if (modo_ == kModoTransversal) {
    for (CBotonBitmap* b : {tabla, nuevo})
      if (b && b->m_hWnd) b->ShowWindow(SW_HIDE);
  }
}

void CDlgMedicion::CrearControlCodigos(int modo, bool conBoton, bool conSufijos, const char* texto) {
  CWnd* combo = GetDlgItem(ids_.codigo);
  RECT r{0, 0, 0, 0};
  if (combo) {
    combo->GetWindowRect(&r);
    ScreenToClient(&r);
    combo->ShowWindow(SW_HIDE);
  }
  codigos_ = std::make_unique<CComboSufCodigos>(this, r.left, r.top, r.right, r.bottom, modo, conBoton, conSufijos,
                                                texto);
}

namespace {

void AnadirSufijo(CComboSufCodigos* control, void (*anadir)(char*)) {
  if (!control) return;
  char texto[kLongitudCodigo];
  plat::CopyBounded(texto, sizeof texto, control->Texto().c_str());
  if (!texto[0] || TieneSufijoCodigo(texto)) return;
  RecortarCodigo(texto);
  anadir(texto);
  control->FijarTexto(texto);
}

}  // namespace

void CDlgMedicion::AnadirSufijoInicio() { AnadirSufijo(codigos_.get(), ::AnadirSufijoInicio); }
void CDlgMedicion::AnadirSufijoFin() { AnadirSufijo(codigos_.get(), ::AnadirSufijoFin); }
void CDlgMedicion::AnadirSufijoCierre() { AnadirSufijo(codigos_.get(), ::AnadirSufijoCierre); }

bool CDlgMedicion::ComandoMedicion(WPARAM wParam, LPARAM lParam, int idAntena) {
  if (!lParam) return false;
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == EN_CHANGE && id == idAntena) return LeerAlturaAntena(), true;
  if (HIWORD(wParam) != BN_CLICKED) return false;
  if (id == kIdAntenaBoton) {
    EditarAntena();
  } else if (id == kIdCalidad) {
    EditarPrecision();
    MostrarControlesEpocas(gNumeroEpocas != 1);
  } else if (id != kIdCoordenadas) {
    return false;
  }
  return true;
}

bool CDlgMedicion::ComandoSufijos(WPARAM wParam, LPARAM lParam, int idCierre) {
  if (!lParam || HIWORD(wParam) != BN_CLICKED) return false;
  const int id = LOWORD(wParam);
  if (id == kIdInicio) AnadirSufijoInicio();
  else if (id == kIdFin) AnadirSufijoFin();
  else if (id == idCierre) AnadirSufijoCierre();
  else return false;
  return true;
}

bool CDlgMedicion::TeclaRapida(const MSG* msg, void (*grabar)(CDlgMedicion*)) {
  if (!msg || msg->message != WM_KEYDOWN || static_cast<int>(msg->wParam) != gConfiguracion.TeclaRapida) return false;
  if (GetTickCount() - gUltimaTeclaRapida > 499) {
    grabar(this);
    gUltimaTeclaRapida = GetTickCount();
  }
  return true;
}

void CDlgMedicion::FijarLineaAbierta(int numero, const double datos[4], int marca) {
  numeroLineaAbierta_ = numero;
  lineaAbierta_[0][0] = datos[0];
  lineaAbierta_[0][1] = datos[1];
  lineaAbierta_[1][0] = datos[2];
  lineaAbierta_[1][1] = datos[3];
  marcaLineaAbierta_ = marca;
}
