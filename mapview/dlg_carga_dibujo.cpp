#include "mapview/dlg_carga_dibujo.h"

#include <cstring>

#include "mapview/marco_perfil.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "platform/ui/window.h"
#include "shell/message_catalogue.h"

CDlgCargaDibujo::CDlgCargaDibujo(CWnd* padre) : CDialog(kPlantilla, padre) {
  plat::CopyBounded(texto_, sizeof texto_, ObtenerMensaje(0, 6, 13));
}

CDlgCargaDibujo::~CDlgCargaDibujo() {
  trabajador_.RequestStop();
  EsperarTrabajador();
}

void CDlgCargaDibujo::FijarSeccion(const char* ruta, double izquierdo, double derecho) {
  plat::CopyBounded(ficheroSeccion_, sizeof ficheroSeccion_, ruta ? ruta : "");
  izquierdo_ = izquierdo;
  derecho_ = derecho;
}

int CDlgCargaDibujo::Cargar(CVistaMapa* vista, std::initializer_list<int> tipos, const char* nombre) {
  CVectorBloques<int> lista(128);
  for (int t : tipos) lista.Anadir(t);
  return Cargar(vista, lista, nombre);
}

void CDlgCargaDibujo::Preparar(CVistaMapa* vista, const CVectorBloques<int>& tipos, const char* nombre) {
  vista_ = vista;
  for (int i = 0; i < tipos.Numero(); ++i) tipos_.Anadir(tipos.Elemento(i));
  for (double& d : datosPerfil_) d = kCoordenadaSinFijar;
  plat::CopyBounded(nombrePerfil_, sizeof nombrePerfil_, nombre ? nombre : "");
  numeroPerfil_ = 0;
  marcaPerfil_ = 0;
}

int CDlgCargaDibujo::Cargar(CVistaMapa* vista, const CVectorBloques<int>& tipos, const char* nombre) {
  Preparar(vista, tipos, nombre);
  const INT_PTR r = DoModal();
  // The box closes after the worker's last step; its thread ends right after.
  EsperarTrabajador();
  return r == -1 ? 0 : static_cast<int>(r);
}

void CDlgCargaDibujo::EsperarTrabajador() {
  if (!trabajador_.handle()) return;
  if (plat::ui::IsUiThread()) plat::ui::WaitPumping(trabajador_.handle(), INFINITE);
  trabajador_.Join();
}

void CDlgCargaDibujo::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kIdBarra, barra_);
}

BOOL CDlgCargaDibujo::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(kIdTexto, texto_);
  // Centred on the screen, so a landscape screen shows it whole around its text.
  RECT r{};
  ::GetWindowRect(m_hWnd, &r);
  const int ancho = r.right - r.left, alto = r.bottom - r.top;
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, (GetSystemMetrics(SM_CXSCREEN) - ancho) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - alto) / 2, 0, 0, SWP_NOSIZE);
  ShowWindow(SW_SHOW);
  barra_.SetPos(0);
  resultado_ = 2;
  terminado_ = 0;
  SetTimer(kTemporizador, 500);
  trabajador_.Start([this](plat::Worker& w) { HiloCarga(w); });
  return TRUE;
}

void CDlgCargaDibujo::HiloCarga(plat::Worker& w) {
  // The box is painted first.
  if (w.SleepFor(500)) CargarElementos();
  resultado_ = 1;
  terminado_ = 1;
}

void CDlgCargaDibujo::OnTimer(UINT_PTR id) {
  if (id != kTemporizador) return CDialog::OnTimer(id);
  if (!terminado_) return;
  KillTimer(kTemporizador);
  EndDialog(resultado_);
}

// The box has no cancel: it closes when the loading has finished.
void CDlgCargaDibujo::OnOK() {}
void CDlgCargaDibujo::OnCancel() {}

bool CDlgCargaDibujo::Tiene(int tipo) const {
  for (int i = 0; i < tipos_.Numero(); ++i)
    if (tipos_.Elemento(i) == tipo) return true;
  return false;
}

bool CDlgCargaDibujo::ConVentana() const { return m_hWnd && ::IsWindow(m_hWnd); }

void CDlgCargaDibujo::MostrarTexto(const char* texto) {
  plat::CopyBounded(texto_, sizeof texto_, texto ? texto : "");
  if (ConVentana()) SetDlgItemText(kIdTexto, texto_);
}

void CDlgCargaDibujo::IniciarProgreso(int total) {
  totalProgreso_ = total;
  ultimoProgreso_ = -1;
  if (!ConVentana() || !barra_.m_hWnd) return;
  barra_.SetPos(0);
  if (total != 0) {
    barra_.SetRange32(0, total);
    barra_.SetStep(1);
  }
}

void CDlgCargaDibujo::Progreso(int posicion) {
  if (!ConVentana() || !barra_.m_hWnd) return;
  // One bar pixel is far more than one item of a large file: the bar moves
  // by hundredths, so 100 000 points cost a hundred messages, not 100 000.
  const int paso = totalProgreso_ > 100 ? totalProgreso_ / 100 : 1;
  if (ultimoProgreso_ >= 0 && posicion != totalProgreso_ && posicion / paso == ultimoProgreso_ / paso) return;
  ultimoProgreso_ = posicion;
  barra_.SetPos(posicion);
}

void CDlgCargaDibujo::CargarElementos() {
  if (!vista_) return;
  const int e = ExageracionPerfil(*vista_);
  for (int i = 0; i < tipos_.Numero(); ++i) {
    bool seguir = true;
    switch (tipos_.Elemento(i)) {
      case kCargaPuntos:
        seguir = CargarPuntos();
        break;
      case kCargaEje:
        seguir = CargarEje();
        break;
      case kCargaCartografia:
        seguir = CargarCartografia();
        break;
      case kCargaSuperficie:
        seguir = CargarSuperficie();
        break;
      case kCargaPerfilLongitudinal:
        seguir = CargarPerfilLongitudinal(e);
        break;
      case kCargaPeraltes:
        seguir = CargarPeraltes();
        break;
      case kCargaImagenes:
        seguir = CargarImagenes();
        break;
      case kCargaPerfilSuperficie:
        seguir = CargarPerfilSuperficie(e);
        break;
      case kCargaPerfilRasante:
        seguir = CargarPerfilRasante(e);
        break;
      case kCargaCodigoSeccion:
        seguir = CargarCodigoSeccion();
        break;
      case kCargaShapes:
        seguir = CargarShapes();
        break;
      case kCargaWms:
        seguir = CargarWms();
        break;
      default:  // modifiers, kind 1 and unknown values load nothing
        break;
    }
    if (!seguir) return;
  }
}

void CDlgCargaDibujo::ObtenerExtension(double& x, double& y, double& z, double& pk) const {
  x = finPerfilCodificado_.x;
  y = finPerfilCodificado_.y;
  z = finPerfilCodificado_.z;
  pk = pkPerfilCodificado_;
}

void CDlgCargaDibujo::ObtenerExtensionSeccion(double& x, double& y, double& z) const {
  x = finCodigoSeccion_.x;
  y = finCodigoSeccion_.y;
  z = finCodigoSeccion_.z;
}

void CDlgCargaDibujo::ObtenerExtension2(double& x, double& y, double& z, double& pk) const {
  x = finEje_.x;
  y = finEje_.y;
  z = finEje_.z;
  pk = pkEje_;
}

void CDlgCargaDibujo::ObtenerDatosPerfil(int& numero, char* nombre, double datos[4], int& marca) const {
  numero = numeroPerfil_;
  if (nombre) std::memcpy(nombre, nombrePerfil_, sizeof nombrePerfil_);
  for (int i = 0; i < 4; ++i) datos[i] = datosPerfil_[i];
  marca = marcaPerfil_;
}
