#include "project/points_import_screen.h"

#include "platform/core/files.h"
#include "project/points_import.h"
#include "shell/message_catalogue.h"

namespace {
// Posted by the worker at the end of its reading; wParam: 1 when the whole
// file was read.
constexpr UINT kMensajeFin = WM_APP + 1;
}  // namespace

CDlgImportarPuntos::CDlgImportarPuntos(const char* ruta, CVectorBloques<RegistroPunto>* puntos, CWnd* padre)
    : CDlgBase(kPlantilla, padre), ruta_(ruta ? ruta : ""), puntos_(puntos) {}

CDlgImportarPuntos::~CDlgImportarPuntos() = default;

void CDlgImportarPuntos::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdBarra, barra_);
}

BOOL CDlgImportarPuntos::OnInitDialog() {
  CDlgBase::OnInitDialog();
  SetDlgItemText(kIdTexto, ObtenerMensaje(0, 6, 78));
  if (puntos_) numeroInicial_ = puntos_->Numero();
  if (!puntos_ || ruta_.empty() || plat::FileSize(ruta_) < 0) {
    CDlgBase::OnCancel();
    return TRUE;
  }
  barra_.SetPos(0);
  barra_.SetRange(0, 100);
  barra_.SetStep(1);
  importando_ = true;
  HWND ventana = m_hWnd;
  trabajador_.Start([this, ventana](plat::Worker& w) {
    // The screen joins this worker before its window goes, and it handles
    // messages while it waits, so these sends always reach a live screen.
    ProgresoImportacion progreso;
    progreso.paso = [this, &w] {
      if (!w.StopRequested()) barra_.StepIt();
    };
    progreso.texto = [ventana, &w](const char* texto) {
      if (!w.StopRequested()) ::SetDlgItemText(ventana, kIdTexto, texto);
    };
    progreso.parar = [&w] { return w.StopRequested(); };
    int leido = ImportarPuntosFichero(ruta_.c_str(), *puntos_, progreso);
    importando_ = false;
    if (!w.StopRequested()) ::PostMessage(ventana, kMensajeFin, static_cast<WPARAM>(leido), 0);
  });
  return TRUE;
}

LRESULT CDlgImportarPuntos::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMensajeFin) {
    if (detenido_) return 0;  // closed meanwhile: the end comes too late
    trabajador_.Join();
    if (wParam == 1) {
      leido_ = true;
      OnOK();
    } else {
      OnCancel();
    }
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

void CDlgImportarPuntos::OnOK() {
  // Only the end of the file closes the screen with OK.
  if (leido_) CDlgBase::OnOK();
}

void CDlgImportarPuntos::OnCancel() {
  Detener();
  CDlgBase::OnCancel();
}

void CDlgImportarPuntos::OnDestroy() {
  Detener();
  CDlgBase::OnDestroy();
}

void CDlgImportarPuntos::Detener() {
  detenido_ = true;
  trabajador_.RequestStop();
  trabajador_.Join();
  importando_ = false;
  // A file read in part is no import: the caller's vector is as it was.
  if (!leido_ && puntos_ && puntos_->Numero() > numeroInicial_)
    puntos_->Eliminar(numeroInicial_, puntos_->Numero() - numeroInicial_);
}
