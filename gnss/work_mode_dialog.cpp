#include "gnss/work_mode_dialog.h"

#include "gnss/coordinate_entry.h"
#include "platform/core/text.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

constexpr double kSinValor = -99999999.0;

struct Modo {
  int codigo, f, g, i;
};
constexpr Modo kNumericos[] = {{8, 1, 4, 76},   {16, 0, 1, 82},   {32, 1, 6, 9},   {64, 1, 6, 10},
                               {128, 1, 6, 11}, {256, 1, 6, 12}, {8192, 1, 1, 94}};
constexpr Modo kGraficos[] = {{2048, 1, 6, 13}, {4, 1, 6, 14}, {512, 1, 6, 15},  {1, 1, 6, 16},
                              {2, 1, 6, 17},    {1024, 1, 6, 18}, {4096, 0, 8, 160}};
constexpr int kCodigoReferencia = 16, kCodigoUltimoPunto = 64;

// The entries of the kind in list order, each carrying its code; the one of
// the stored code shown, else the first.
template <std::size_t N>
void Llenar(CComboBox& lista, const Modo (&modos)[N], int mascara, int guardado) {
  int elegido = 0;
  for (const Modo& m : modos) {
    if (!(mascara & m.codigo)) continue;
    const int n = lista.AddString(ObtenerMensaje(m.f, m.g, m.i));
    lista.SetItemData(n, static_cast<DWORD_PTR>(m.codigo));
    if (m.codigo == guardado) elegido = n;
  }
  lista.SetCurSel(elegido);
}

}  // namespace

ModosTipoReplanteo ModosDeTipo(RegistroConfiguracion& c, int tipo) {
  switch (tipo) {
    case 0: return {4348, &c.RepPtModNum, &c.RepPtModGrCer, &c.RepPtModGrLej};
    case 1: return {4348, &c.RepPtNormModNum, &c.RepPtNormModGrCer, &c.RepPtNormModGrLej};
    case 2: return {4348, &c.RepInterLModNum, &c.RepInterLModGrCer, &c.RepInterLModGrLej};
    case 3: return {4604, &c.RepPkDespModNum, &c.RepPkDespModGrCer, &c.RepPkDespModGrLej};
    case 4: return {4604, &c.RepPkCodModNum, &c.RepPkCodModGrCer, &c.RepPkCodModGrLej};
    case 5: return {4354, &c.RepCPModNum, &c.RepCPModGrCer, &c.RepCPModGrLej};
    case 6: return {4354, &c.RepCTModNum, &c.RepCTModGrCer, &c.RepCTModGrLej};
    case 7: return {4354, &c.RepSecSenModNum, &c.RepSecSenModGrCer, &c.RepSecSenModGrLej};
    case 9: return {4354, &c.RepPtSecModNum, &c.RepPtSecModGrCer, &c.RepPtSecModGrLej};
    case 10: return {12540, &c.RepLineasModNum, &c.RepLineasModGrCer, &c.RepLineasModGrLej};
    case 11: return {12288, &c.RepLineaModNum, &c.RepLineaModGrCer, &c.RepLineaModGrLej};
    default: return {2056, nullptr, nullptr, nullptr};
  }
}

CDlgModoTrabajo::CDlgModoTrabajo(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgModoTrabajo::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 6, 1));
  CDlgBase::OnInitDialog();
  for (int n = 0; n < 4; ++n) FijarTextoControl(this, 2014 + n, ObtenerMensaje(1, 6, 2 + n));
  FijarTextoControl(this, 1024, ObtenerMensaje(1, 1, 53));
  // The title bar cancels; far mode is chosen with near mode.
  for (int id : {1024, kIdLejano, 2017})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
  numerico_.SubclassDlgItem(kIdNumerico, this);
  cercano_.SubclassDlgItem(kIdCercano, this);
  lejano_.SubclassDlgItem(kIdLejano, this);
  ModosTipoReplanteo modos = ModosDeTipo(gConfiguracion, tipo);
  mascara_ = modos.mascara;
  Llenar(numerico_, kNumericos, mascara_, modos.numerico ? *modos.numerico : 0);
  Llenar(cercano_, kGraficos, mascara_, modos.cercano ? *modos.cercano : 0);
  Llenar(lejano_, kGraficos, mascara_, modos.lejano ? *modos.lejano : 0);
  ::EnableWindow(::GetDlgItem(m_hWnd, kIdPunto), FALSE);
  if (Codigo(numerico_) == kCodigoReferencia) {
    ::EnableWindow(::GetDlgItem(m_hWnd, kIdPunto), TRUE);
    if (gPuntoReferenciaReplanteo.nombre[0] && gPuntoReferenciaReplanteo.x != kSinValor) {
      referencia_ = gPuntoReferenciaReplanteo;
      SetDlgItemText(kIdNombrePunto, referencia_.nombre);
    }
  }
  return TRUE;
}

int CDlgModoTrabajo::Codigo(const CComboBox& lista) const {
  const int sel = lista.GetCurSel();
  return sel >= 0 ? static_cast<int>(lista.GetItemData(sel)) : 0;
}

BOOL CDlgModoTrabajo::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kIdNumerico && HIWORD(wParam) == CBN_SELCHANGE) return CambioNumerico(), TRUE;
  if (id == kIdPunto && HIWORD(wParam) == BN_CLICKED) return ElegirPunto(), TRUE;
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgModoTrabajo::CambioNumerico() {
  if (Codigo(numerico_) == kCodigoReferencia) {
    ::EnableWindow(::GetDlgItem(m_hWnd, kIdPunto), TRUE);
    if (gPuntoReferenciaReplanteo.nombre[0]) {
      referencia_ = gPuntoReferenciaReplanteo;
      SetDlgItemText(kIdNombrePunto, referencia_.nombre);
    }
  } else {
    ::EnableWindow(::GetDlgItem(m_hWnd, kIdPunto), FALSE);
    SetDlgItemText(kIdNombrePunto, "");
  }
}

void CDlgModoTrabajo::ElegirPunto() {
  EntradaCoordenadas punto;
  punto.titulo = ObtenerMensaje(1, 6, 19);
  punto.permitirReceptor = 0;
  if (PedirCoordenadas(punto) != IDOK) return;
  plat::CopyBounded(referencia_.nombre, sizeof referencia_.nombre, punto.nombre);
  referencia_.x = punto.x;
  referencia_.y = punto.y;
  referencia_.z = punto.z;
  SetDlgItemText(kIdNombrePunto, referencia_.nombre);
}

void CDlgModoTrabajo::OnOK() {
  const int numerico = Codigo(numerico_), cercano = Codigo(cercano_), lejano = Codigo(lejano_);
  if (numerico == kCodigoUltimoPunto && gUltimoPuntoReplanteado.x == kSinValor)
    return MensajeError(ObtenerMensaje(1, 6, 6));
  if (numerico == kCodigoReferencia && referencia_.x == kSinValor) return MensajeError(ObtenerMensaje(1, 6, 7));
  RegistroConfiguracion c = gConfiguracion;
  ModosTipoReplanteo modos = ModosDeTipo(c, tipo);
  if (modos.numerico) {
    *modos.numerico = numerico;
    *modos.cercano = cercano;
    *modos.lejano = lejano;
  }
  if (!GrabarConfiguracion(c)) return MensajeError(ObtenerMensaje(1, 6, 8));
  gConfiguracion = c;
  // A kind without keys works with the chosen graphic near and far.
  gModoTrabajoReplanteo = {numerico, cercano, modos.numerico ? lejano : cercano};
  if (numerico == kCodigoReferencia) {
    gPuntoReferenciaReplanteo = referencia_;
  } else {
    gPuntoReferenciaReplanteo = {"", kSinValor, kSinValor, kSinValor};
  }
  CDlgBase::OnOK();
}
