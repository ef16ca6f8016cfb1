#include "project/code_entry.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/core/text.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/window.h"
#include "project/code_order.h"
#include "project/code_picker_dialog.h"
#include "project/code_text.h"
#include "project/grid_table.h"
#include "project/job_file.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"

namespace {

// The control is a set of windows: whatever thread asks, the UI thread does it.
template <class F>
auto EnInterfaz(F&& f) -> decltype(f()) {
  if (plat::ui::IsUiThread()) return f();
  using R = decltype(f());
  if constexpr (std::is_void_v<R>) {
    plat::ui::RunOnUiThread([&] { f(); });
  } else {
    R r{};
    plat::ui::RunOnUiThread([&] { r = f(); });
    return r;
  }
}

std::string Recortado(std::string t) {
  char b[kLongitudCodigo + 1];
  plat::CopyBounded(b, sizeof b, t.c_str());
  RecortarCodigo(b);
  return b;
}

std::string SinSufijo(const std::string& t) {
  char b[kLongitudCodigo + 1];
  plat::CopyBounded(b, sizeof b, t.c_str());
  QuitarSufijoCodigo(b);
  return b;
}

std::string CortarSuf(const std::string& t) {
  char b[kLongitudCodigo + 1];
  plat::CopyBounded(b, sizeof b, t.c_str());
  CortarSufCodigo(b);
  return b;
}

std::string AnadirSufCodigo(const std::string& t) { return std::string(gConfiguracion.SufCodigo) + t; }

std::vector<std::string> Separar(const std::string& texto) {
  CVectorBloques<TextoNombre> partes;
  SepararCodigos(texto.c_str(), partes);
  std::vector<std::string> r;
  for (int i = 0; i < partes.Numero(); ++i) r.emplace_back(static_cast<const char*>(partes[i]));
  return r;
}

std::string PrimerCampo(const std::string& texto) {
  std::vector<std::string> c = Separar(texto);
  return c.empty() ? std::string() : c[0];
}

std::string CortarEnBlanco(const std::string& t) {
  const std::size_t a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return t.substr(a, t.find_first_of(" \t", a) - a);
}

bool EsCodigoValido(const std::string& t) { return t.find_first_of("\\:?|") == std::string::npos; }

std::string TextoVentana(CWnd* w) {
  std::string t;
  if (w && w->m_hWnd) w->GetWindowText(t);
  return t;
}

}  // namespace

const char* TextoEleccionSufijo(int eleccion) {
  switch (eleccion) {
    case kSufijoInicio: return ObtenerMensaje(0, 10, 27);
    case kSufijoContinuar: return ObtenerMensaje(0, 1, 15);
    case kSufijoFin: return ObtenerMensaje(0, 10, 28);
    case kSufijoCierre: return ObtenerMensaje(0, 10, 29);
    default: return ObtenerMensaje(0, 1, 7);
  }
}

BOOL CComboSufijos::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
    control_->SufijoElegido();
    return TRUE;
  }
  return CComboBox::OnChildNotify(message, wParam, lParam, result);
}

BOOL CComboCodigos::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
    control_->CodigoElegido();
    return TRUE;
  }
  if (message == WM_COMMAND && (HIWORD(wParam) == CBN_EDITUPDATE || HIWORD(wParam) == CBN_EDITCHANGE)) {
    control_->CodigoEscrito();
    return TRUE;
  }
  return CComboBox::OnChildNotify(message, wParam, lParam, result);
}

BOOL CBotonAnadirCodigo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    control_->AnadirCodigo();
    return TRUE;
  }
  return CButton::OnChildNotify(message, wParam, lParam, result);
}

CComboSufCodigos::CComboSufCodigos(CWnd* padre, int izquierda, int arriba, int derecha, int abajo, int modo,
                                   bool conBoton, bool conSufijos, const char* texto)
    : padre_(padre), modo_(modo), textoInicial_(texto ? texto : "") {
  EnInterfaz([&] {
    if (ObtenerFicheroCodigos(rutaBiblioteca_) == 1) {
      int n = 0;
      LeerFicheroCodigos(n, mostrados_, rutaBiblioteca_);
    }
    const bool vertical = GetSystemMetrics(SM_CXSCREEN) < GetSystemMetrics(SM_CYSCREEN);
    if (vertical) derecha -= 9;
    const int lado = vertical ? 20 : 25, ancho = vertical ? 58 : 70;
    const int alto = abajo - arriba;
    const int desplegado = 4 * alto + GetSystemMetrics(SM_CYHSCROLL);
    const DWORD estilo = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_AUTOHSCROLL;
    HFONT fuente = padre_ ? padre_->GetFont() : nullptr;
    if (conSufijos) {
      sufijos_ = std::make_unique<CComboSufijos>(this);
      sufijos_->conBoton = conBoton;
      const int x = derecha + (conBoton ? lado : 0) + 5;
      sufijos_->Create(estilo | CBS_DROPDOWNLIST, RECT{x, arriba, x + ancho, abajo + desplegado}, padre_,
                       CComboSufijos::kId);
      if (fuente) sufijos_->SetFont(fuente, FALSE);
    }
    if (conBoton) {
      boton_ = std::make_unique<CBotonAnadirCodigo>(this);
      boton_->Create("+", WS_CHILD | WS_VISIBLE, RECT{derecha + 1, arriba, derecha + 1 + lado, arriba + lado}, padre_,
                     CBotonAnadirCodigo::kId);
      if (fuente) boton_->SetFont(fuente, FALSE);
    }
    codigos_ = std::make_unique<CComboCodigos>(this);
    codigos_->Create(estilo | CBS_DROPDOWN, RECT{izquierda, arriba, derecha, abajo + desplegado}, padre_,
                     CComboCodigos::kId);
    if (fuente) codigos_->SetFont(fuente, FALSE);
    RellenarCodigos(textoInicial_.c_str());
  });
}

CComboSufCodigos::~CComboSufCodigos() = default;

void CComboSufCodigos::AnchoDesplegado(CComboBox& lista) {
  HDC dc = GetDC(lista.m_hWnd);
  HGDIOBJ antes = SelectObject(dc, lista.GetFont());
  int maximo = 0;
  std::string t;
  for (int i = 0; i < lista.GetCount(); ++i) {
    lista.GetLBText(i, t);
    SIZE s{};
    GetTextExtentPoint32(dc, t.c_str(), static_cast<int>(t.size()), &s);
    maximo = std::max(maximo, static_cast<int>(s.cx));
  }
  SIZE cero{};
  GetTextExtentPoint32(dc, "0", 1, &cero);
  SelectObject(dc, antes);
  ReleaseDC(lista.m_hWnd, dc);
  lista.SetDroppedWidth(static_cast<UINT>(std::min(200, maximo + GetSystemMetrics(SM_CXVSCROLL) + cero.cx)));
}

void CComboSufCodigos::RellenarCodigos(const char* texto) {
  const std::string pedido = texto ? texto : "";
  EnInterfaz([&] {
    if (mostrados_.Numero() == 0 && rutaBiblioteca_[0]) {
      int n = 0;
      LeerFicheroCodigos(n, mostrados_, rutaBiblioteca_);
    }
    codigos_->ResetContent();
    if (mostrados_.Numero() > 0) {
      for (int i = 0; i < mostrados_.Numero(); ++i) {
        bool esta = false;
        for (int k = 0; k < biblioteca_.Numero() && !esta; ++k)
          esta = plat::EqualsNoCase(biblioteca_[k].Nombre, mostrados_[i].Nombre);
        if (!esta) biblioteca_.Anadir(mostrados_[i]);
      }
      if (modo_ == kModoLongitudinal && boton_) {
        for (int i = 0; i < mostrados_.Numero(); ++i)
          if (plat::EqualsNoCase(Recortado(mostrados_[i].Nombre), gConfiguracion.codReservLon)) {
            RegistroCodigo uno = mostrados_[i];
            mostrados_.Vaciar();
            mostrados_.Anadir(uno);
            break;
          }
      } else if (gConfiguracion.OrdenCodigos == 1) {
        OrdenarPorUso(mostrados_, CodigosUsadosProyecto(modo_), sufijos_ != nullptr);
      } else {
        FiltrarPorModo(mostrados_, modo_);
      }
      for (int i = 0; i < mostrados_.Numero(); ++i) codigos_->AddString(mostrados_[i].Nombre);
      if (!pedido.empty()) {
        const std::string t = CortarSuf(pedido);
        const int i = codigos_->FindStringExact(-1, t.c_str());
        if (i >= 0) codigos_->SetCurSel(i);
        else codigos_->SetWindowText(t.c_str());
      }
    } else {
      codigos_->AddString(ObtenerMensaje(0, 6, 144));
    }
    AnchoDesplegado(*codigos_);
    if (sufijos_) {
      textoInicial_ = pedido;
      RellenarSufijos(nullptr);
    }
  });
}

void CComboSufCodigos::LlenarSufijos(std::initializer_list<int> elecciones, int elegida) {
  sufijos_->ResetContent();
  int fila = 0, i = 0;
  for (int e : elecciones) {
    sufijos_->AddString(TextoEleccionSufijo(e));
    if (e == elegida) fila = i;
    ++i;
  }
  sufijos_->SetCurSel(fila);
  AnchoDesplegado(*sufijos_);
}

void CComboSufCodigos::RellenarSufijos(const char* codigo) {
  if (!sufijos_) return;
  std::string c;
  if (codigo) {
    c = codigo;
  } else {
    const int sel = codigos_->GetCurSel();
    if (sel >= 0 && mostrados_.Numero() > 0) codigos_->GetLBText(sel, c);
    else c = CortarSuf(SinSufijo(PrimerCampo(textoInicial_)));
  }
  c = Recortado(c);
  int tipo = -1;
  for (int i = 0; i < mostrados_.Numero(); ++i)
    if (plat::EqualsNoCase(Recortado(mostrados_[i].Nombre), c)) tipo = mostrados_[i].Tipo;
  if (tipo == kCodigoPunto) LlenarSufijos({kSufijoNinguno}, kSufijoNinguno);
  else if (tipo == kCodigoLinea) LlenarSufijos({kSufijoInicio, kSufijoContinuar, kSufijoFin, kSufijoCierre}, kSufijoContinuar);
  else LlenarSufijos({kSufijoNinguno, kSufijoInicio, kSufijoContinuar, kSufijoFin, kSufijoCierre}, kSufijoNinguno);
}

void CComboSufCodigos::CodigoElegido() {
  if (!sufijos_) return;
  RellenarSufijos(nullptr);
  if (sufijos_->conBoton) sufijos_->tipos.Vaciar();
}

// What is typed decides the choices: a library code its own, a new code all.
void CComboSufCodigos::CodigoEscrito() {
  if (!sufijos_) return;
  const std::vector<std::string> partes = Separar(Texto());
  if (partes.size() > 1) return;
  const std::string c = CortarSuf(SinSufijo(partes.empty() ? std::string() : partes[0]));
  if (Recortado(c).empty()) return;
  RellenarSufijos(c.c_str());
  if (sufijos_->conBoton) sufijos_->tipos.Vaciar();
}

int CComboSufCodigos::EleccionActual() {
  if (!sufijos_) return -1;
  std::string t = TextoVentana(sufijos_.get());
  for (int e : {kSufijoNinguno, kSufijoInicio, kSufijoContinuar, kSufijoFin, kSufijoCierre})
    if (t == TextoEleccionSufijo(e)) return e;
  return -1;
}

void CComboSufCodigos::SufijoElegido() {
  char t[kLongitudCodigo + 1];
  plat::CopyBounded(t, sizeof t, Texto().c_str());
  QuitarSufijoCodigo(t);
  if (!t[0]) return;
  switch (EleccionActual()) {
    case kSufijoInicio: AnadirSufijoInicio(t); break;
    case kSufijoFin: AnadirSufijoFin(t); break;
    case kSufijoCierre: AnadirSufijoCierre(t); break;
    default: break;
  }
  codigos_->SetWindowText(t);
}

void CComboSufCodigos::AnadirCodigo() {
  const std::string actual = Texto();
  if (actual.size() > kLongitudMaxima) return;
  const int antes = EleccionActual();
  CDlgCodigos picker(padre_);
  picker.conBoton = false;
  picker.conSufijos = sufijos_ != nullptr;
  picker.modo = modo_;
  picker.codigo = CortarSuf(SinSufijo(PrimerCampo(actual)));
  if (picker.DoModal() != IDOK || picker.codigo.empty()) return;
  std::string nuevo = picker.codigo;
  if (!actual.empty()) nuevo = (modo_ == kModoLongitudinal ? PrimerCampo(actual) : actual) + "," + picker.codigo;
  // A point holds 255 characters of codes: what would not fit is not joined.
  if (nuevo.size() > kLongitudMaxima) return Pitido(MB_ICONASTERISK);
  codigos_->SetWindowText(nuevo.c_str());
  if (sufijos_) {
    const bool linea = antes == kSufijoInicio || antes == kSufijoFin || antes == kSufijoCierre || antes == kSufijoContinuar;
    LlenarSufijos({linea ? kSufijoContinuar : kSufijoNinguno}, linea ? kSufijoContinuar : kSufijoNinguno);
    sufijos_->tipos.Anadir(picker.tipo);
  }
}

int CComboSufCodigos::ComprobarTipoCodigo(const char* codigo, int tipo) {
  for (int i = 0; i < biblioteca_.Numero(); ++i) {
    const RegistroCodigo& r = biblioteca_[i];
    if (!plat::EqualsNoCase(Recortado(r.Nombre), codigo)) continue;
    if (r.Tipo == tipo) return 1;
    char texto[512];
    FormatearMensaje(texto, sizeof texto, ObtenerMensaje(0, 10, 49),
                     {r.Nombre, ObtenerMensaje(0, 10, r.Tipo == kCodigoLinea ? 48 : 47)});
    MensajeError(texto);
    return -1;
  }
  return 0;
}

int CComboSufCodigos::FijarCodigos(std::string& texto) {
  return EnInterfaz([&]() -> int {
    const std::vector<std::string> partes = Separar(texto);
    int tipo = EsLinea();
    if (sufijos_) {
      SeleccionarTipoSufijo(tipo == 1);
      SeleccionarCodigo(partes.empty() ? "" : partes[0].c_str());
    }
    // Without a suffix list nothing marks a line: the codes are point codes.
    if (tipo < 0) tipo = kCodigoPunto;
    std::vector<std::string> normalizados;
    std::vector<RegistroCodigo> nuevos;
    // Every code is checked before any is added: a refused code leaves the
    // library as it was.
    for (std::size_t i = 0; i < partes.size(); ++i) {
      if (!EsCodigoValido(partes[i])) {
        MensajeAviso(ObtenerMensaje(1, 5, 137));
        return 0;
      }
      if (i > 0 && sufijos_ && static_cast<int>(i) - 1 < sufijos_->tipos.Numero())
        tipo = sufijos_->tipos[static_cast<int>(i) - 1] == 1 ? kCodigoLinea : kCodigoPunto;
      std::string c = CortarSuf(SinSufijo(CortarEnBlanco(partes[i])));
      normalizados.push_back(c);
      if (c.empty()) continue;
      if (modo_ == kModoLongitudinal && plat::EqualsNoCase(c.c_str(), gConfiguracion.codReservLon)) continue;
      const int r = ComprobarTipoCodigo(c.c_str(), tipo);
      if (r < 0) return 0;
      if (r == 0 && gConfiguracion.ChekCodigo == 1) {
        const bool repetido = std::any_of(nuevos.begin(), nuevos.end(),
                                          [&](const RegistroCodigo& n) { return plat::EqualsNoCase(n.Nombre, c.c_str()); });
        if (repetido) continue;
        RegistroCodigo n;
        plat::CopyBounded(n.Nombre, sizeof n.Nombre, c.c_str());
        plat::CopyBounded(n.Capa, sizeof n.Capa, c.c_str());
        n.Tipo = tipo;
        // A line code draws its line work only with a description.
        if (tipo == kCodigoLinea) plat::CopyBounded(n.Descripcion, sizeof n.Descripcion, c.c_str());
        n.Valor = -1;
        nuevos.push_back(n);
      }
    }
    std::string resultado = normalizados.empty() ? std::string() : normalizados[0];
    if (!nuevos.empty()) {
      for (const RegistroCodigo& n : nuevos) {
        biblioteca_.Anadir(n);
        mostrados_.Anadir(n);
      }
      AvisarGrabacion(GrabarFicheroCodigos(biblioteca_.Numero(), biblioteca_, rutaBiblioteca_), rutaBiblioteca_);
      resultado = AnadirSufCodigo(resultado);
    }
    texto = resultado;
    SeleccionarCodigo(resultado.c_str());
    RellenarSufijos(nullptr);
    if (sufijos_) sufijos_->tipos.Vaciar();
    return 1;
  });
}

void CComboSufCodigos::FijarCodigoSufijo(const char* codigos, std::string& texto) {
  EnInterfaz([&] {
    std::string primero = PrimerCampo(codigos ? codigos : "");
    if (!TieneSufijoFin(primero.c_str()) && !TieneSufijoCierre(primero.c_str())) return;
    char t[kLongitudCodigo + 1];
    plat::CopyBounded(t, sizeof t, primero.c_str());
    QuitarSufijoCodigo(t);
    AnadirSufijoInicio(t);
    SeleccionarSufijoInicio();
    codigos_->SetWindowText(t);
    if (!texto.empty()) texto = t;
  });
}

void CComboSufCodigos::FijarUltimoCodigo(bool conInicio) {
  EnInterfaz([&] {
    char t[kLongitudCodigo + 1];
    plat::CopyBounded(t, sizeof t, gConfiguracion.codReservLon);
    if (conInicio) AnadirSufijoInicio(t);
    codigos_->SetWindowText(t);
  });
}

bool CComboSufCodigos::LeerCodigos(std::string& salida) {
  return EnInterfaz([&]() -> bool {
    const std::string leido = Texto();
    const std::vector<std::string> partes = Separar(leido);
    std::string r;
    for (std::size_t i = 0; i < partes.size(); ++i) r += (i ? "," : "") + AnadirSufCodigo(CortarSuf(partes[i]));
    if (partes.empty()) r = leido;
    // The prefix before each code may pass a point's code field.
    if (r.size() > kLongitudMaxima) {
      Pitido(MB_ICONASTERISK);
      return false;
    }
    salida = r;
    return true;
  });
}

void CComboSufCodigos::SeleccionarCodigo(const char* texto) {
  std::string t = texto ? texto : "";
  EnInterfaz([&] {
    if (!t.empty()) t = AnadirSufCodigo(CortarSuf(SinSufijo(Recortado(t))));
    codigos_->SetWindowText(t.c_str());
  });
}

void CComboSufCodigos::FijarTexto(const char* texto) {
  EnInterfaz([&] { codigos_->SetWindowText(texto ? texto : ""); });
}

std::string CComboSufCodigos::Texto() {
  return EnInterfaz([&] { return TextoVentana(codigos_.get()); });
}

int CComboSufCodigos::EsLinea() {
  return EnInterfaz([&]() -> int {
    if (!sufijos_) return -1;
    if (tipoForzado != -1) return tipoForzado;
    return EleccionActual() == kSufijoNinguno ? 0 : 1;
  });
}

void CComboSufCodigos::SeleccionarTipoSufijo(bool linea) {
  EnInterfaz([&] {
    if (!sufijos_) return;
    const int i = sufijos_->FindStringExact(-1, TextoEleccionSufijo(linea ? kSufijoContinuar : kSufijoNinguno));
    if (i >= 0) sufijos_->SetCurSel(i);
  });
}

void CComboSufCodigos::SeleccionarSufijoInicio() {
  EnInterfaz([&] {
    if (!sufijos_) return;
    const int i = sufijos_->FindStringExact(-1, TextoEleccionSufijo(kSufijoInicio));
    if (i >= 0) sufijos_->SetCurSel(i);
  });
}

void CComboSufCodigos::Ocultar() {
  EnInterfaz([&] {
    for (CWnd* w : {static_cast<CWnd*>(codigos_.get()), static_cast<CWnd*>(sufijos_.get()), static_cast<CWnd*>(boton_.get())})
      if (w) w->ShowWindow(SW_HIDE);
  });
}

void CComboSufCodigos::Mostrar() {
  EnInterfaz([&] {
    for (CWnd* w : {static_cast<CWnd*>(codigos_.get()), static_cast<CWnd*>(sufijos_.get()), static_cast<CWnd*>(boton_.get())})
      if (w) w->ShowWindow(SW_SHOW);
  });
}

void CComboSufCodigos::Deshabilitar() {
  EnInterfaz([&] {
    for (CWnd* w : {static_cast<CWnd*>(codigos_.get()), static_cast<CWnd*>(sufijos_.get()), static_cast<CWnd*>(boton_.get())})
      if (w) w->EnableWindow(FALSE);
  });
}

void CComboSufCodigos::Habilitar() {
  EnInterfaz([&] {
    for (CWnd* w : {static_cast<CWnd*>(codigos_.get()), static_cast<CWnd*>(sufijos_.get()), static_cast<CWnd*>(boton_.get())})
      if (w) w->EnableWindow(TRUE);
  });
}
