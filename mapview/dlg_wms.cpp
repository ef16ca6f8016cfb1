#include "mapview/dlg_wms.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mapview/cliente_wms.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_servidor_wms.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/entidad_wms.h"
#include "mapview/servicios_mapa.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"
#include "shell/settings_record.h"

namespace {

constexpr UINT kMensajeServidores = WM_APP + 43;

// Landscape: the server and its layers on the left, the system, format and preview on the right.
const LugarControl kApaisado[] = {
    {CDlgWms::kIdEtiquetaServidor, 3, 14, 90, 9}, {CDlgWms::kIdServidor, 3, 23, 90, 80},
    {CDlgWms::kIdUrl, 3, 37, 90, 12},             {CDlgWms::kIdNuevo, 3, 51, 29, 12},
    {CDlgWms::kIdEditar, 34, 51, 29, 12},         {CDlgWms::kIdBorrar, 65, 51, 28, 12},
    {CDlgWms::kIdEtiquetaCapas, 3, 66, 90, 9},    {CDlgWms::kIdCapas, 3, 75, 90, 40},
    {CDlgWms::kIdEtiquetaSrc, 97, 14, 88, 9},     {CDlgWms::kIdSrc, 97, 23, 66, 80},
    {CDlgWms::kIdInfoSrc, 165, 23, 20, 12},       {CDlgWms::kIdVerMapa, 97, 51, 88, 12},
    {CDlgWms::kIdEtiquetaFormato, 3, 117, 182, 9}, {CDlgWms::kIdFormato, 3, 126, 182, 60},
};

void MostrarErrorWms(int codigo) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "WMS Error : %d", codigo);
  MensajeError(texto);
}

// The value after "etiqueta", between a tab and the end of its line.
bool ValorEntrada(const std::string& entrada, const char* etiqueta, double& valor) {
  const std::size_t p = entrada.find(etiqueta);
  if (p == std::string::npos) return false;
  const std::size_t tab = entrada.find('\t', p);
  if (tab == std::string::npos) return false;
  const std::size_t fin = entrada.find('\n', tab);
  const std::string numero = entrada.substr(tab + 1, fin == std::string::npos ? std::string::npos : fin - tab - 1);
  char* resto = nullptr;
  valor = std::strtod(numero.c_str(), &resto);
  return !numero.empty() && resto && *resto == '\0';
}

// The owner pick of the preview: what lies under the tapped point.
void InfoPuntoWms(CVistaMapa* vista, void*) {
  double x = 0, y = 0;
  vista->ObtenerUltimoPunto(x, y);
  if (x == kCoordenadaSinFijar || y == kCoordenadaSinFijar) return;
  CVectorBloques<TextoCorto> capas(4);
  capas.Anadir(TextoCorto(ObtenerMensaje(0, 4, 148)));
  InfoEntidad info;
  vista->BuscarInfoEntidades(info, x, y, capas);
  vista->MostrarInfoEntidad(info);
}

}  // namespace

CDlgWms::CDlgWms(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  fichero_ = std::string(gCarpetaDatos) + "wms.xml";
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

CDlgWms::~CDlgWms() { PararHilo(); }

void CDlgWms::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdServidor, servidores_);
  DDX_Control(dx, kIdSrc, srcs_);
  DDX_Control(dx, kIdFormato, formatos_);
  DDX_Control(dx, kIdCapas, capas_);
}

BOOL CDlgWms::OnInitDialog() {
  ocupado_ = true;
  FijarTitulo("WMS");
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  SetDlgItemText(kIdEtiquetaServidor, ObtenerMensaje(0, 10, 86));
  SetDlgItemText(kIdNuevo, ObtenerMensaje(0, 1, 5));
  SetDlgItemText(kIdEditar, ObtenerMensaje(0, 1, 20));
  SetDlgItemText(kIdBorrar, ObtenerMensaje(0, 1, 6));
  SetDlgItemText(kIdEtiquetaCapas, ObtenerMensaje(0, 1, 102));
  SetDlgItemText(kIdEtiquetaSrc, ObtenerMensaje(1, 9, 180));
  SetDlgItemText(kIdEtiquetaFormato, ObtenerMensaje(0, 10, 87));
  SetDlgItemText(kIdVerMapa, ObtenerMensaje(0, 10, 84));
  // The list is filled once the screen shows; the worker only posts, so it
  // never touches a screen that has closed meanwhile.
  HWND ventana = m_hWnd;
  hilo_.Start([ventana](plat::Worker& w) {
    if (w.SleepFor(200)) ::PostMessage(ventana, kMensajeServidores, 0, 0);
  });
  return TRUE;
}

LRESULT CDlgWms::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMensajeServidores) {
    hilo_.Join();
    LlenarServidores();
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

void CDlgWms::PararHilo() {
  hilo_.RequestStop();
  hilo_.Join();
}

void CDlgWms::OnDestroy() {
  PararHilo();
  CDlgBase::OnDestroy();
}

void CDlgWms::LlenarServidores(const std::string& porNombre, bool ninguno) {
  ocupado_ = true;
  servidores_.ResetContent();
  nombres_.clear();
  urls_.clear();
  servidores_.AddString(ObtenerMensaje(0, 6, 144));
  ClienteWms* cliente = IniciarClienteWms();
  int elegido = 0;
  if (!LeerServidoresWms(cliente, fichero_.c_str())) {
    // An empty list is where every user starts: nothing to report.
    if (UltimoErrorWms(cliente) != kWmsSinServidores) MostrarErrorWms(UltimoErrorWms(cliente));
  } else {
    for (int i = 0; i < NumeroServidoresWms(cliente); ++i) {
      char nombre[kTextoLargoWms], url[kTextoLargoWms];
      if (!ObtenerServidorWms(cliente, nombre, url, i)) continue;
      nombres_.push_back(nombre);
      urls_.push_back(url);
      servidores_.AddString(nombre);
      const bool este = porNombre.empty() ? plat::EqualsNoCase(url, gConfiguracion.WmsUrl)
                                          : plat::EqualsNoCase(nombre, porNombre);
      if (!ninguno && este && elegido == 0) elegido = static_cast<int>(nombres_.size());
    }
  }
  LiberarClienteWms(cliente);
  servidores_.SetCurSel(elegido);
  SetDlgItemText(kIdUrl, "");
  OnSelchangeServidor();
  ocupado_ = false;
}

void CDlgWms::OnSelchangeServidor() {
  if (servidores_.GetCount() == 0) return;
  srcs_.ResetContent();
  cajas_.clear();
  capas_.ResetContent();
  formatos_.ResetContent();
  SetDlgItemText(kIdUrl, "");
  const int sel = servidores_.GetCurSel();
  if (sel <= 0 || sel > static_cast<int>(urls_.size())) return;
  const std::string& url = urls_[static_cast<std::size_t>(sel - 1)];
  SetDlgItemText(kIdUrl, url.c_str());
  ClienteWms* cliente = IniciarClienteWms();
  CWaitCursor espera;
  if (PedirCapacidadesWms(cliente, url.c_str(), gCarpetaAplicacion)) {
    char texto[kTextoWms];
    int formato = 0;
    for (int i = 0; i < NumeroFormatosWms(cliente); ++i) {
      ObtenerFormatoWms(cliente, texto, i);
      formatos_.AddString(texto);
      if (formato == 0 && plat::EqualsNoCase(texto, gConfiguracion.WmsFormat)) formato = i;
    }
    formatos_.SetCurSel(formato);
    // The stored layers are the names joined by ",": each one is chosen again.
    const std::string guardadas = std::string(",") + gConfiguracion.WmsLayers + ",";
    for (int i = 0; i < NumeroCapasWms(cliente); ++i) {
      ObtenerCapaWms(cliente, texto, i);
      const int fila = capas_.AddString(texto);
      if (gConfiguracion.WmsLayers[0] && guardadas.find("," + std::string(texto) + ",") != std::string::npos)
        capas_.SetSel(fila, TRUE);
    }
    int src = 0;
    for (int i = 0; i < NumeroCajasWms(cliente); ++i) {
      char t[5][kTextoWms];
      if (!ObtenerCajaWms(cliente, t[0], t[1], t[2], t[3], t[4], i)) continue;
      cajas_.push_back(std::string("minX:\t") + t[1] + "\nmaxX:\t" + t[3] + "\nminY:\t" + t[2] + "\nmaxY:\t" + t[4]);
      const int fila = srcs_.AddString(t[0]);
      if (src == 0 && plat::EqualsNoCase(t[0], gConfiguracion.WmsSrc)) src = fila;
    }
    srcs_.SetCurSel(src);
  } else if (UltimoErrorWms(cliente) == kWmsExcepcion) {
    for (int i = 0; i < NumeroExcepcionesWms(cliente); ++i) {
      char texto[kTextoLargoWms];
      ObtenerExcepcionWms(cliente, texto, i);
      MensajeError(texto);
    }
  } else {
    MostrarErrorWms(UltimoErrorWms(cliente));
  }
  LiberarClienteWms(cliente);
}

void CDlgWms::OnInfoSrc() {
  const int sel = srcs_.GetCurSel();
  if (sel < 0 || sel >= static_cast<int>(cajas_.size())) return;
  MensajeInformacion((srcs_.GetLBText(sel) + "\n\n" + cajas_[static_cast<std::size_t>(sel)]).c_str());
}

void CDlgWms::OnNuevo() {
  CDlgServidorWms dlg(this);
  if (dlg.DoModal() != IDOK) return;
  int codigo = 0;
  if (GuardarServidorWms(&codigo, fichero_.c_str(), dlg.m_nombre.c_str(), dlg.m_nombre.c_str(), dlg.m_url.c_str()))
    LlenarServidores(dlg.m_nombre);
  else
    MensajeError(ObtenerMensaje(1, 9, 225));
}

void CDlgWms::OnEditar() {
  const int sel = servidores_.GetCurSel();
  if (sel <= 0 || sel > static_cast<int>(nombres_.size())) return;
  CDlgServidorWms dlg(this);
  dlg.m_nombre = nombres_[static_cast<std::size_t>(sel - 1)];
  dlg.m_url = GetDlgItemText(kIdUrl);
  const std::string viejo = dlg.m_nombre;
  if (dlg.DoModal() != IDOK) return;
  int codigo = 0;
  if (GuardarServidorWms(&codigo, fichero_.c_str(), viejo.c_str(), dlg.m_nombre.c_str(), dlg.m_url.c_str()))
    LlenarServidores(dlg.m_nombre);
  else
    MensajeError(ObtenerMensaje(1, 9, 226));
}

void CDlgWms::OnBorrar() {
  const int sel = servidores_.GetCurSel();
  if (sel <= 0 || sel > static_cast<int>(nombres_.size())) return;
  if (!PreguntaSiNo(ObtenerMensaje(1, 9, 227))) return;
  int codigo = 0;
  if (BorrarServidorWms(&codigo, fichero_.c_str(), nombres_[static_cast<std::size_t>(sel - 1)].c_str()))
    LlenarServidores({}, true);
  else
    MensajeError(ObtenerMensaje(1, 9, 224));
}

bool CDlgWms::LeerSeleccion(Seleccion& s) {
  const int sel = servidores_.GetCurSel();
  if (sel <= 0 || sel > static_cast<int>(urls_.size())) return false;
  s.url = urls_[static_cast<std::size_t>(sel - 1)];
  if (capas_.GetSelCount() <= 0) {
    MensajeAviso(ObtenerMensaje(1, 9, 228));
    return false;
  }
  s.capas.clear();
  for (int i = 0; i < capas_.GetCount(); ++i) {
    if (!capas_.GetSel(i)) continue;
    std::string nombre;
    capas_.GetText(i, nombre);
    if (!s.capas.empty()) s.capas += ",";
    s.capas += nombre;
  }
  const int fila = srcs_.GetCurSel();
  if (fila < 0 || fila >= static_cast<int>(cajas_.size())) return false;
  const std::string& entrada = cajas_[static_cast<std::size_t>(fila)];
  s.src = srcs_.GetLBText(fila);
  if (!ValorEntrada(entrada, "minX:", s.xMin) || !ValorEntrada(entrada, "maxX:", s.xMax) ||
      !ValorEntrada(entrada, "minY:", s.yMin) || !ValorEntrada(entrada, "maxY:", s.yMax))
    return false;
  const int f = formatos_.GetCurSel();
  s.formato = f < 0 ? std::string() : formatos_.GetLBText(f);
  if (plat::FindNoCase(s.formato, "jpeg") == std::string::npos &&
      plat::FindNoCase(s.formato, "jpg") == std::string::npos) {
    MensajeError(ObtenerMensaje(0, 10, 82));
    return false;
  }
  // A value cut to its setting field would ask the server for something else.
  const RegistroConfiguracion& c = gConfiguracion;
  if (s.url.size() >= sizeof c.WmsUrl || s.src.size() >= sizeof c.WmsSrc || s.formato.size() >= sizeof c.WmsFormat ||
      s.capas.size() >= sizeof c.WmsLayers) {
    MensajeAviso(ObtenerMensaje(0, 10, 89));
    return false;
  }
  return true;
}

namespace {
void Guardar(RegistroConfiguracion& c, const std::string& url, const std::string& src, const std::string& formato,
             const std::string& capas) {
  plat::CopyBounded(c.WmsUrl, sizeof c.WmsUrl, url);
  plat::CopyBounded(c.WmsSrc, sizeof c.WmsSrc, src);
  plat::CopyBounded(c.WmsFormat, sizeof c.WmsFormat, formato);
  plat::CopyBounded(c.WmsLayers, sizeof c.WmsLayers, capas);
}
}  // namespace

void CDlgWms::OnOK() {
  if (ocupado_) return;
  if (servidores_.GetCurSel() <= 0) {
    Guardar(gConfiguracion, "", "", "", "");
  } else {
    Seleccion s;
    if (!LeerSeleccion(s)) return;
    Guardar(gConfiguracion, s.url, s.src, s.formato, s.capas);
    gConfiguracion.WmsMinX = s.xMin;
    gConfiguracion.WmsMinY = s.yMin;
    gConfiguracion.WmsMaxX = s.xMax;
    gConfiguracion.WmsMaxY = s.yMax;
  }
  GrabarConfiguracion(gConfiguracion);
  PararHilo();
  CDlgBase::OnOK();
}

void CDlgWms::OnCancel() {
  if (ocupado_) return;
  PararHilo();
  CDlgBase::OnCancel();
}

void CDlgWms::OnVerMapa() {
  if (servidores_.GetCurSel() <= 0) return;
  Seleccion s;
  if (!LeerSeleccion(s)) return;
  // The preview runs on the choice; what is stored comes back after it.
  const RegistroConfiguracion guardada = gConfiguracion;
  Guardar(gConfiguracion, s.url, s.src, s.formato, s.capas);
  gConfiguracion.WmsMinX = s.xMin;
  gConfiguracion.WmsMinY = s.yMin;
  gConfiguracion.WmsMaxX = s.xMax;
  gConfiguracion.WmsMaxY = s.yMax;
  {
    CDlgVistaGrafica dlg(this);
    dlg.FijarTituloVista("WMS");
    dlg.FijarAlCargar(PrepararVistaWms, this);
    dlg.DoModal();
  }
  RegistroConfiguracion& c = gConfiguracion;
  Guardar(c, guardada.WmsUrl, guardada.WmsSrc, guardada.WmsFormat, guardada.WmsLayers);
  c.WmsMinX = guardada.WmsMinX;
  c.WmsMinY = guardada.WmsMinY;
  c.WmsMaxX = guardada.WmsMaxX;
  c.WmsMaxY = guardada.WmsMaxY;
}

void CDlgWms::PrepararVistaWms(CVistaMapa* vista, void*, CDlgVistaGrafica* dialogo) {
  {
    CDlgCargaDibujo carga(dialogo);
    carga.Cargar(vista, {kCargaWms}, "");
  }
  vista->FijarCapaVisible(ObtenerMensaje(0, 4, 141), 0);
  vista->AnadirBoton(460, 459, AlCargarMapa, vista, nullptr, 0, 0);
  vista->AnadirBoton(465, 470, ComandoVentanaZoom, vista, nullptr, 0, 0);
  vista->AnadirBoton(462, 461, CVistaMapa::AcercarZoom, vista, nullptr, 0, 0);
  vista->AnadirBoton(464, 463, CVistaMapa::AlejarZoom, vista, nullptr, 0, 0);
  vista->AnadirBoton(469, 468, ComandoVistaAnterior, vista, nullptr, 0, 0);
  vista->AnadirBoton(471, 472, ComandoCapas, vista, nullptr, 0, 0);
  vista->FijarBotonPropietario(InfoPuntoWms, nullptr, 1);
  vista->CrearBarraBotones();
  vista->Regenerar();
  vista->Redibujar();
}

void CDlgWms::AlCargarMapa(void* v, void*) {
  auto* vista = static_cast<CVistaMapa*>(v);
  vista->BorrarCapa("WMS");
  const RegistroConfiguracion& c = gConfiguracion;
  char imagen[512];
  std::snprintf(imagen, sizeof imagen, "%swms.jpg", gCarpetaAplicacion);
  auto* wms = new CEntidadWms;
  if (wms->Configurar(*vista, imagen, c.WmsUrl, c.WmsSrc, c.WmsLayers, c.WmsMinX, c.WmsMinY, c.WmsMaxX, c.WmsMaxY))
    vista->AnadirEntidad("WMS", wms);
  else
    delete wms;
  vista->Regenerar();
  vista->VerEscalaGuardada();
}

BOOL CDlgWms::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam) {
    const int id = LOWORD(wParam), codigo = HIWORD(wParam);
    const bool propio = (codigo == BN_CLICKED && (id == kIdNuevo || id == kIdEditar || id == kIdBorrar ||
                                                   id == kIdInfoSrc || id == kIdVerMapa)) ||
                        (codigo == CBN_SELCHANGE && id == kIdServidor);
    if (propio) {
      if (ocupado_) return TRUE;
      switch (id) {
        case kIdServidor: OnSelchangeServidor(); break;
        case kIdNuevo: OnNuevo(); break;
        case kIdEditar: OnEditar(); break;
        case kIdBorrar: OnBorrar(); break;
        case kIdInfoSrc: OnInfoSrc(); break;
        case kIdVerMapa: OnVerMapa(); break;
        default: break;
      }
      return TRUE;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}
