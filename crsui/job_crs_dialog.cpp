#include "crsui/job_crs_dialog.h"

#include <cstdio>
#include <cstring>

#include "crsui/area_tree_dialog.h"
#include "crsui/epsg_browsers.h"
#include "geodesy/epsg_records.h"
#include "geodesy/localsys/saved_systems.h"
#include "gnss/antenna_height_dialog.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"
#include "shell/settings_record.h"

namespace {

// A favourite's path is a path of the handheld's file system.
constexpr std::size_t kLongitudRutaFavorito = MAX_PATH;

// Posted by the opening worker when its four look-ups are done.
constexpr UINT kMensajeRellenado = WM_APP + 12;

// Landscape: one row each, the label left of its field.
const LugarControl kApaisado[] = {
    {CDlgDatosSRC::kIdEtiquetaTipo, 3, 17, 62, 9},
    {CDlgDatosSRC::kIdTipo, 67, 15, 116, 60},
    {CDlgDatosSRC::kIdEtiquetaSRC, 3, 32, 62, 9},
    {CDlgDatosSRC::kIdSRC, 67, 30, 93, 12},
    {CDlgDatosSRC::kIdElegirSRC, 163, 30, 20, 12},
    {CDlgDatosSRC::kIdEtiquetaTD, 3, 47, 62, 9},
    {CDlgDatosSRC::kIdTD, 67, 45, 93, 12},
    {CDlgDatosSRC::kIdElegirTD, 163, 45, 20, 12},
    {CDlgDatosSRC::kIdEtiquetaSRCVertical, 3, 62, 62, 9},
    {CDlgDatosSRC::kIdSRCVertical, 67, 60, 93, 60},
    {CDlgDatosSRC::kIdElegirSRCVertical, 163, 60, 20, 12},
    {CDlgDatosSRC::kIdEtiquetaTDVertical, 3, 77, 62, 9},
    {CDlgDatosSRC::kIdTDVertical, 67, 75, 93, 12},
    {CDlgDatosSRC::kIdElegirTDVertical, 163, 75, 20, 12},
    {CDlgDatosSRC::kIdFiltroArea, 3, 92, 62, 10},
    {CDlgDatosSRC::kIdArea, 67, 91, 93, 12},
    {CDlgDatosSRC::kIdElegirArea, 163, 91, 20, 12},
    {CDlgDatosSRC::kIdEtiquetaFavoritos, 3, 108, 62, 9},
    {CDlgDatosSRC::kIdFavoritos, 67, 106, 93, 60},
    {CDlgDatosSRC::kIdGuardarFavorito, 163, 106, 20, 12},
};

const int kVerticales[] = {CDlgDatosSRC::kIdEtiquetaSRCVertical, CDlgDatosSRC::kIdSRCVertical,
                           CDlgDatosSRC::kIdElegirSRCVertical, CDlgDatosSRC::kIdEtiquetaTDVertical,
                           CDlgDatosSRC::kIdTDVertical, CDlgDatosSRC::kIdElegirTDVertical};

// The name of a code, empty when no look-up knows it.
std::string NombreSRC(const char* codigo, int tipo) {
  if (!codigo || !codigo[0]) return {};
  CVectorSRCEPSG v;
  char error[kLongitudErrorEPSG] = {};
  if (v.CargarConParametros(gCarpetaGeodesia, codigo, tipo, error) && v.Numero() > 0) return v.Elemento(0).nombre;
  return {};
}

std::string NombreTD(const char* codigo, int tipo) {
  if (!codigo || !codigo[0]) return {};
  CVectorTransformacionesDatumEPSG v;
  char error[kLongitudErrorEPSG] = {};
  if (v.CargarConParametros(gCarpetaGeodesia, codigo, tipo, error) && v.Numero() > 0) return v.Elemento(0).nombre;
  return {};
}

std::string Codigo(const std::string& texto) { return texto.substr(0, texto.find(' ')); }

bool TieneControl(const char* texto) {
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(texto); *c; ++c)
    if (*c < 0x20 || *c == 0x7F) return true;
  return false;
}

}  // namespace

CDlgDatosSRC::CDlgDatosSRC(const char* titulo, int tipoFijo, int tipo, const char* src, const char* td,
                           const char* srcVertical, const char* tdVertical, CWnd* padre)
    : CDlgBase(kPlantilla, padre), tipoFijo_(tipoFijo), tipo_(tipoFijo ? 2 : (tipo >= 0 && tipo <= 2 ? tipo : 2)) {
  plat::CopyBounded(titulo_, sizeof titulo_, titulo ? titulo : "");
  plat::CopyBounded(codigos_.SRC, sizeof codigos_.SRC, src ? src : "");
  plat::CopyBounded(codigos_.Transformacion, sizeof codigos_.Transformacion, td ? td : "");
  plat::CopyBounded(codigos_.SRCVertical, sizeof codigos_.SRCVertical, srcVertical ? srcVertical : "");
  plat::CopyBounded(codigos_.TransformacionVertical, sizeof codigos_.TransformacionVertical,
                    tdVertical ? tdVertical : "");
}

CDlgDatosSRC::~CDlgDatosSRC() { PararRelleno(); }

std::string CDlgDatosSRC::TextoCodigo(const std::string& codigo, const std::string& nombre) {
  return nombre.empty() ? codigo : codigo + " : " + nombre;
}

std::string CDlgDatosSRC::NombrePropuesto(const std::string& textoSRC) {
  const std::size_t separador = textoSRC.find(" : ");
  if (separador == std::string::npos) return {};
  std::string nombre = textoSRC.substr(separador + 3);
  if (nombre.find('/') == std::string::npos) return {};
  // Every "/" would make a folder of the favourite's path.
  for (char& c : nombre)
    if (c == '/') c = '-';
  return nombre;
}

void CDlgDatosSRC::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdTipo, tipos_);
  DDX_Control(dx, kIdSRCVertical, vertical_);
  DDX_Control(dx, kIdFavoritos, favoritos_);
}

BOOL CDlgDatosSRC::OnInitDialog() {
  FijarTitulo(titulo_);
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  FijarTextos();
  tipos_.ResetContent();
  for (int i = 207; i <= 209; ++i) tipos_.AddString(ObtenerMensaje(1, 9, i));
  tipos_.SetCurSel(tipo_);
  if (tipoFijo_) {
    ::ShowWindow(::GetDlgItem(m_hWnd, kIdEtiquetaTipo), SW_HIDE);
    ::ShowWindow(::GetDlgItem(m_hWnd, kIdTipo), SW_HIDE);
  }
  PonerVertical("");
  if (gConfiguracion.FiltrarPorArea && gConfiguracion.Continente[0] && gConfiguracion.Pais[0]) {
    plat::CopyBounded(grupo_, sizeof grupo_, gConfiguracion.Continente);
    plat::CopyBounded(area_, sizeof area_, gConfiguracion.Pais);
    char t[160];
    std::snprintf(t, sizeof t, "%s - %s", grupo_, area_);
    SetDlgItemText(kIdArea, t);
    CheckDlgButton(kIdFiltroArea, BST_CHECKED);
    HabilitarArea(true);
  } else {
    CheckDlgButton(kIdFiltroArea, BST_UNCHECKED);
    Habilitar(kIdArea, false);
    Habilitar(kIdElegirArea, false);
  }
  AplicarTipo(tipo_);
  // The look-ups run on a worker; the fields are filled here when it posts,
  // and the commands wait for that, so nothing the user chose is overwritten.
  ocupado_ = true;
  const CodigosSRC c = codigos_;
  const int tipo = tipo_;
  HWND ventana = m_hWnd;
  relleno_.Start([this, c, tipo, ventana](plat::Worker& w) {
    Relleno r;
    r.src = TextoCodigo(c.SRC, NombreSRC(c.SRC, tipo));
    r.td = TextoCodigo(c.Transformacion, NombreTD(c.Transformacion, 1));
    if (c.SRCVertical[0]) r.srcVertical = TextoCodigo(c.SRCVertical, NombreSRC(c.SRCVertical, 3));
    r.tdVertical = TextoCodigo(c.TransformacionVertical, NombreTD(c.TransformacionVertical, 0));
    rellenado_ = std::move(r);
    if (!w.StopRequested()) ::PostMessage(ventana, kMensajeRellenado, 0, 0);
  });
  return TRUE;
}

void CDlgDatosSRC::FijarTextos() {
  SetDlgItemText(kIdEtiquetaTipo, ObtenerMensaje(1, 9, 176));
  SetDlgItemText(kIdEtiquetaSRC, ObtenerMensaje(1, 9, 175));
  SetDlgItemText(kIdEtiquetaTD, ObtenerMensaje(1, 9, 178));
  SetDlgItemText(kIdEtiquetaSRCVertical, ObtenerMensaje(1, 9, 174));
  SetDlgItemText(kIdEtiquetaTDVertical, ObtenerMensaje(1, 9, 179));
  SetDlgItemText(kIdEtiquetaFavoritos, ObtenerMensaje(1, 9, 248));
  SetDlgItemText(kIdFiltroArea, ObtenerMensaje(1, 9, 198));
}

LRESULT CDlgDatosSRC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMensajeRellenado) {
    AplicarRelleno();
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

void CDlgDatosSRC::AplicarRelleno() {
  relleno_.Join();
  CWaitCursor espera;
  SetDlgItemText(kIdSRC, rellenado_.src.c_str());
  SetDlgItemText(kIdTD, rellenado_.td.c_str());
  // A geocentric job has no vertical system, whatever its codes say.
  if (tipo_ != 0) {
    PonerVertical(rellenado_.srcVertical);
    SetDlgItemText(kIdTDVertical, rellenado_.tdVertical.c_str());
  }
  ocupado_ = false;
}

void CDlgDatosSRC::PararRelleno() {
  relleno_.RequestStop();
  relleno_.Join();
}

void CDlgDatosSRC::Habilitar(int id, bool si) {
  if (HWND h = ::GetDlgItem(m_hWnd, id)) ::EnableWindow(h, si ? TRUE : FALSE);
}

void CDlgDatosSRC::HabilitarArea(bool si) {
  for (int id : {kIdArea, kIdElegirArea, kIdFavoritos, kIdGuardarFavorito}) Habilitar(id, si);
}

void CDlgDatosSRC::PonerVertical(const std::string& texto) {
  vertical_.ResetContent();
  vertical_.AddString(ObtenerMensaje(1, 6, 13));
  if (!texto.empty()) vertical_.AddString(texto.c_str());
  vertical_.SetCurSel(texto.empty() ? 0 : 1);
}

bool CDlgDatosSRC::HayVertical() const { return vertical_.GetCurSel() > 0; }

void CDlgDatosSRC::AplicarTipo(int tipo) {
  SetDlgItemText(kIdSRC, "");
  SetDlgItemText(kIdTD, "");
  if (tipo == 0) {
    PonerVertical("");
    SetDlgItemText(kIdTDVertical, "");
    for (int id : kVerticales) Habilitar(id, false);
    SetDlgItemText(kIdEtiquetaSRC, ObtenerMensaje(1, 9, 214));
  } else {
    for (int id : kVerticales) Habilitar(id, true);
    SetDlgItemText(kIdEtiquetaSRC, ObtenerMensaje(1, 9, tipo == 1 ? 213 : 175));
  }
  tipo_ = tipo;
  ListarFavoritos();
}

BOOL CDlgDatosSRC::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam) {
    const int id = LOWORD(wParam), codigo = HIWORD(wParam);
    if (codigo == BN_CLICKED || codigo == CBN_SELCHANGE) {
      // Until the opening fill is in, the fields are not the user's yet.
      const bool propio = (codigo == BN_CLICKED && (id == kIdElegirSRC || id == kIdElegirTD ||
                                                     id == kIdElegirSRCVertical || id == kIdElegirTDVertical ||
                                                     id == kIdFiltroArea || id == kIdElegirArea ||
                                                     id == kIdGuardarFavorito)) ||
                          (codigo == CBN_SELCHANGE && (id == kIdTipo || id == kIdFavoritos));
      if (propio) {
        if (ocupado_) {
          if (id == kIdFiltroArea)
            CheckDlgButton(kIdFiltroArea, IsDlgButtonChecked(kIdFiltroArea) ? BST_UNCHECKED : BST_CHECKED);
          if (id == kIdTipo) tipos_.SetCurSel(tipo_);
          return TRUE;
        }
        switch (id) {
          case kIdElegirSRC: ElegirSRC(); break;
          case kIdElegirTD: ElegirTD(1, kIdTD); break;
          case kIdElegirSRCVertical: ElegirSRCVertical(); break;
          case kIdElegirTDVertical: ElegirTD(0, kIdTDVertical); break;
          case kIdFiltroArea: CambiarFiltroArea(); break;
          case kIdElegirArea: ElegirArea(); break;
          case kIdGuardarFavorito: GuardarFavorito(); break;
          case kIdTipo: AplicarTipo(tipos_.GetCurSel() < 0 ? tipo_ : tipos_.GetCurSel()); break;
          case kIdFavoritos: ElegirFavorito(); break;
          default: break;
        }
        return TRUE;
      }
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgDatosSRC::ElegirSRC() {
  const std::string preset = Codigo(GetDlgItemText(kIdSRC));
  CDlgSRCEPSG dlg(tipo_, preset.c_str(), 1, this);
  if (dlg.DoModal() != IDOK || dlg.CodigoDevuelto().empty() || dlg.NombreDevuelto().empty()) return;
  SetDlgItemText(kIdSRC, TextoCodigo(dlg.CodigoDevuelto(), dlg.NombreDevuelto()).c_str());
}

void CDlgDatosSRC::ElegirTD(int tipo, int id) {
  const std::string preset = Codigo(GetDlgItemText(id));
  CDlgTransformacionesEPSG dlg(tipo, preset.c_str(), 1, this);
  if (dlg.DoModal() != IDOK || dlg.CodigoDevuelto().empty() || dlg.NombreDevuelto().empty()) return;
  SetDlgItemText(id, TextoCodigo(dlg.CodigoDevuelto(), dlg.NombreDevuelto()).c_str());
}

void CDlgDatosSRC::ElegirSRCVertical() {
  const std::string preset = HayVertical() ? Codigo(vertical_.GetLBText(1)) : std::string();
  CDlgSRCEPSG dlg(3, preset.c_str(), 1, this);
  if (dlg.DoModal() != IDOK || dlg.CodigoDevuelto().empty() || dlg.NombreDevuelto().empty()) return;
  PonerVertical(TextoCodigo(dlg.CodigoDevuelto(), dlg.NombreDevuelto()));
}

void CDlgDatosSRC::GuardarFiltro() {
  gConfiguracion.FiltrarPorArea = IsDlgButtonChecked(kIdFiltroArea) ? 1 : 0;
  GrabarConfiguracion(gConfiguracion);
}

void CDlgDatosSRC::CambiarFiltroArea() {
  const bool activo = IsDlgButtonChecked(kIdFiltroArea) != 0;
  HabilitarArea(activo);
  if (activo) ListarFavoritos();
  else favoritos_.ResetContent();
  GuardarFiltro();
}

void CDlgDatosSRC::ElegirArea() {
  CDlgArea dlg(area_, this);
  if (dlg.DoModal() != IDOK) return;
  plat::CopyBounded(grupo_, sizeof grupo_, dlg.grupo);
  plat::CopyBounded(area_, sizeof area_, dlg.area);
  char t[160];
  std::snprintf(t, sizeof t, "%s - %s", grupo_, area_);
  SetDlgItemText(kIdArea, t);
  plat::CopyBounded(gConfiguracion.Continente, sizeof gConfiguracion.Continente, grupo_);
  plat::CopyBounded(gConfiguracion.Pais, sizeof gConfiguracion.Pais, area_);
  GuardarFiltro();
  ListarFavoritos();
}

void CDlgDatosSRC::ListarFavoritos() {
  favoritos_.ResetContent();
  if (!area_[0] || !IsDlgButtonChecked(kIdFiltroArea)) return;
  CodigosGuardados c;
  plat::CopyBounded(c[0], sizeof c[0], codigos_.SRC);
  plat::CopyBounded(c[1], sizeof c[1], codigos_.Transformacion);
  plat::CopyBounded(c[2], sizeof c[2], codigos_.SRCVertical);
  plat::CopyBounded(c[3], sizeof c[3], codigos_.TransformacionVertical);
  CVectorBloques<TextoNombre> nombres(128);
  int seleccion = -1;
  ListarSistemasGuardados(nullptr, &nombres, &seleccion, tipo_, c, gCarpetaGeodesia, gCarpetaGeodesia, grupo_, area_);
  for (int i = 0; i < nombres.Numero(); ++i) favoritos_.AddString(nombres.Elemento(i));
  if (seleccion >= 0) favoritos_.SetCurSel(seleccion);
}

void CDlgDatosSRC::ElegirFavorito() {
  const int i = favoritos_.GetCurSel();
  if (i < 0) return;
  char ruta[kLongitudRutaFavorito];
  if (!RutaSistemaGuardado(ruta, sizeof ruta, gCarpetaGeodesia, grupo_, area_, favoritos_.GetLBText(i).c_str()))
    return;
  int t1 = 0, t2 = 0, forma = 0;
  CodigosGuardados c1, c2;
  char p1[kLongitudDefinicionGuardada], p2[kLongitudDefinicionGuardada];
  if (!LeerSistemaGuardado(&t1, c1, &forma, p1, &t2, c2, p2, ruta) || forma) return;
  plat::CopyBounded(codigos_.SRC, sizeof codigos_.SRC, c1[0]);
  plat::CopyBounded(codigos_.Transformacion, sizeof codigos_.Transformacion, c1[1]);
  plat::CopyBounded(codigos_.SRCVertical, sizeof codigos_.SRCVertical, c1[2]);
  plat::CopyBounded(codigos_.TransformacionVertical, sizeof codigos_.TransformacionVertical, c1[3]);
  CWaitCursor espera;
  auto Campo = [](const char* codigo, const std::string& nombre) {
    return nombre.empty() ? std::string() : TextoCodigo(codigo, nombre);
  };
  SetDlgItemText(kIdSRC, Campo(c1[0], NombreSRC(c1[0], tipo_)).c_str());
  SetDlgItemText(kIdTD, Campo(c1[1], NombreTD(c1[1], 1)).c_str());
  if (tipo_ != 0) {
    PonerVertical(Campo(c1[2], NombreSRC(c1[2], 3)));
    SetDlgItemText(kIdTDVertical, Campo(c1[3], NombreTD(c1[3], 0)).c_str());
  }
}

void CDlgDatosSRC::CodigosMostrados(char codigos[4][17]) const {
  plat::CopyBounded(codigos[0], 17, Codigo(GetDlgItemText(kIdSRC)));
  plat::CopyBounded(codigos[1], 17, Codigo(GetDlgItemText(kIdTD)));
  const bool vertical = HayVertical();
  plat::CopyBounded(codigos[2], 17, vertical ? Codigo(vertical_.GetLBText(1)) : std::string());
  plat::CopyBounded(codigos[3], 17, vertical ? Codigo(GetDlgItemText(kIdTDVertical)) : std::string());
}

void CDlgDatosSRC::GuardarFavorito() {
  if (!grupo_[0] || !area_[0]) return MensajeAviso(ObtenerMensaje(1, 1, 193));
  CDlgAlturaAntena prompt(this);
  plat::CopyBounded(prompt.Titulo, sizeof prompt.Titulo, ObtenerMensaje(1, 9, 249));
  plat::CopyBounded(prompt.Etiqueta, sizeof prompt.Etiqueta, ObtenerMensaje(1, 1, 68));
  plat::CopyBounded(prompt.Valor, sizeof prompt.Valor, NombrePropuesto(GetDlgItemText(kIdSRC)));
  prompt.FijarValidacion(false);
  if (prompt.DoModal() != IDOK || !prompt.Valor[0]) return;
  // The name becomes a file below the area folder and nothing else.
  if (TieneControl(prompt.Valor) || !NombreCarpetaValido(prompt.Valor))
    return MensajeAviso(ObtenerMensaje(1, 1, 225));
  char ruta[kLongitudRutaFavorito];
  if (!RutaSistemaGuardado(ruta, sizeof ruta, gCarpetaGeodesia, grupo_, area_, prompt.Valor))
    return MensajeAviso(ObtenerMensaje(1, 1, NombreCarpetaValido(grupo_) && NombreCarpetaValido(area_) ? 222 : 225));
  const std::string sts = std::string(gCarpetaGeodesia) + "sts";
  CreateDirectory(sts.c_str());
  CreateDirectory((sts + "\\" + grupo_ + "-" + area_).c_str());
  if (GetFileAttributes(ruta) != INVALID_FILE_ATTRIBUTES && !PreguntaSiNo(ObtenerMensaje(1, 1, 196))) return;
  char c[4][17];
  CodigosMostrados(c);
  if (!GrabarSistemaGuardado(ruta, tipo_, c, 0, "", tipo_, c, "")) return MensajeSimple(ObtenerMensaje(1, 1, 194));
  ListarFavoritos();
  for (int i = 0; i < favoritos_.GetCount(); ++i) {
    if (plat::EqualsNoCase(favoritos_.GetLBText(i), prompt.Valor)) {
      favoritos_.SetCurSel(i);
      break;
    }
  }
}

void CDlgDatosSRC::OnOK() {
  if (ocupado_) return;
  if (GetDlgItemText(kIdSRC).empty()) return MensajeAviso(ObtenerMensaje(1, 9, 210));
  if (GetDlgItemText(kIdTD).empty()) return MensajeAviso(ObtenerMensaje(1, 9, 204));
  const bool vertical = HayVertical();
  if (vertical && GetDlgItemText(kIdTDVertical).empty()) return MensajeAviso(ObtenerMensaje(1, 9, 206));
  char c[4][17];
  CodigosMostrados(c);
  plat::CopyBounded(codigos_.SRC, sizeof codigos_.SRC, c[0]);
  plat::CopyBounded(codigos_.Transformacion, sizeof codigos_.Transformacion, c[1]);
  plat::CopyBounded(codigos_.SRCVertical, sizeof codigos_.SRCVertical, c[2]);
  plat::CopyBounded(codigos_.TransformacionVertical, sizeof codigos_.TransformacionVertical, c[3]);
  if (!tipoFijo_ && tipos_.GetCurSel() >= 0) tipo_ = tipos_.GetCurSel();
  PararRelleno();
  CDlgBase::OnOK();
}

void CDlgDatosSRC::OnCancel() {
  codigos_ = CodigosSRC{};
  PararRelleno();
  CDlgBase::OnCancel();
}

void CDlgDatosSRC::OnDestroy() {
  PararRelleno();
  CDlgBase::OnDestroy();
}
