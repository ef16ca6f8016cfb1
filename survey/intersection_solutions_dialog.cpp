#include "survey/intersection_solutions_dialog.h"

#include <cstdio>

#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "project/coordinate_labels.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/intersection_point_store.h"

namespace {

constexpr int kIdTitulos[3] = {2067, 2068, 2069};
constexpr int kIdValores[3] = {CDlgSolucionesInterseccion::kIdX, CDlgSolucionesInterseccion::kIdY,
                               CDlgSolucionesInterseccion::kIdZ};

// Landscape: the choice, the solution and the point to store on the left,
// each caption above its value; the map on the right.
constexpr LugarControl kApaisado[] = {
    {1839, 4, 13, 96, 22},  {1717, 8, 22, 45, 10},  {1718, 54, 22, 45, 10}, {1719, 4, 36, 96, 69},
    {2067, 8, 46, 88, 9},   {1714, 8, 55, 88, 9},   {2068, 8, 65, 88, 9},   {1715, 8, 74, 88, 9},
    {2069, 8, 84, 88, 9},   {1716, 8, 93, 88, 9},   {1979, 4, 107, 46, 9},  {1355, 4, 116, 46, 12},
    {1980, 52, 107, 48, 9}, {1120, 52, 116, 48, 12}, {1196, 161, 112, 25, 21}, {1199, 104, 14, 82, 95},
};

}  // namespace

CDlgSolucionesInterseccion::CDlgSolucionesInterseccion(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  // The user's layer choices belong to the job's maps, not to this sketch.
  m_vista.FijarMantenerVisibilidades(0);
}

void CDlgSolucionesInterseccion::FijarSoluciones(int forma, const SolucionInterseccion (&soluciones)[2]) {
  forma_ = forma;
  soluciones_[0] = soluciones[0];
  soluciones_[1] = soluciones[1];
}

void CDlgSolucionesInterseccion::FijarCirculo1(const CPunto3D& centro, double radio) {
  circulo1_ = {centro, radio, true};
}

void CDlgSolucionesInterseccion::FijarCirculo2(const CPunto3D& centro, double radio) {
  circulo2_ = {centro, radio, true};
}

void CDlgSolucionesInterseccion::FijarRecta(const CPunto3D& p1, const CPunto3D& p2) {
  recta_[0] = p1, recta_[1] = p2;
  rectaDada_ = true;
}

void CDlgSolucionesInterseccion::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdMapa, m_vista);
}

BOOL CDlgSolucionesInterseccion::OnInitDialog() {
  // Placed before the base attaches the map, which takes its size then.
  int ancho = 0, alto = 0;
  TamanoPantalla(ancho, alto, true, m_hWnd);
  if (ancho > alto) ColocarControles(m_hWnd, kApaisado);
  CDlgBase::OnInitDialog();
  if (!DatosCompletos()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  grabar_.SubclassDlgItem(kIdGrabar, this);
  grabar_.LoadBitmaps(473, 474, 479, 0);
  if (forma_ == kCirculos) SetWindowText(ObtenerMensaje(0, 2, 46));
  struct Texto {
    int id, grupo, indice;
  } textos[] = {{kIdSolucion1, 6, 74}, {kIdSolucion2, 6, 75}, {1839, 1, 1}, {kIdGrupoSolucion, 1, 49},
                {1979, 1, 85},         {1980, 1, 63},         {kIdGrabar, 1, 49}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(0, t.grupo, t.indice));
  char e[3][kLongitudNombreCoordenada];
  NombresCoordenadas(e[0], e[1], e[2]);
  for (int i = 0; i < 3; ++i) {
    FijarTextoControl(this, kIdTitulos[i], e[i]);
    FijarTextoControl(this, kIdValores[i], "");
  }
  m_vista.SinBotonesPorDefecto();
  for (int i = 0; i < 2; ++i)
    if (soluciones_[i].existe) {
      Seleccionar(i);
      break;
    }
  if (seleccion_ < 0) Dibujar();
  return TRUE;
}

bool CDlgSolucionesInterseccion::DatosCompletos() const {
  int falta = 0;
  if (forma_ == kRectaCirculo && !rectaDada_) falta = 30;
  else if (!circulo1_.dado) falta = 31;
  else if (forma_ == kCirculos && !circulo2_.dado) falta = 32;
  if (falta) MensajeError(ObtenerMensaje(0, 4, falta));
  return falta == 0;
}

BOOL CDlgSolucionesInterseccion::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdSolucion1:
        Seleccionar(0);
        return TRUE;
      case kIdSolucion2:
        Seleccionar(1);
        return TRUE;
      case kIdGrabar:
        // Nothing shown, nothing to store: the empty fields would read 0, 0, 0.
        if (seleccion_ >= 0) GrabarPuntoInterseccion(this, kIdNumero, kIdCodigo, kIdValores, 29);
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgSolucionesInterseccion::Seleccionar(int i) {
  if (soluciones_[i].existe) {
    seleccion_ = i;
    const double v[3] = {soluciones_[i].x, soluciones_[i].y, soluciones_[i].z};
    for (int k = 0; k < 3; ++k) {
      char t[64];
      std::snprintf(t, sizeof t, "%0.3lf", v[k]);
      FijarTextoControl(this, kIdValores[k], t);
    }
    FijarTextoControl(this, kIdGrupoSolucion, ObtenerMensaje(0, 6, i == 0 ? 74 : 75));
    Dibujar();
  }
  // The radio buttons keep showing the solution on screen.
  if (seleccion_ >= 0) CheckRadioButton(kIdSolucion1, kIdSolucion2, seleccion_ == 0 ? kIdSolucion1 : kIdSolucion2);
}

void CDlgSolucionesInterseccion::Dibujar() {
  m_vista.BorrarCapas();
  m_vista.Regenerar();
  m_vista.FijarModo(0);
  m_vista.FijarModoPorDefecto(0);
  m_vista.AnadirEntidad(kCapa, new CEntidadCirculo(circulo1_.centro, circulo1_.radio));
  if (forma_ == kCirculos) m_vista.AnadirEntidad(kCapa, new CEntidadCirculo(circulo2_.centro, circulo2_.radio));
  else m_vista.AnadirEntidad(kCapa, new CEntidadLinea(recta_[0], recta_[1]));
  if (seleccion_ >= 0) {
    const SolucionInterseccion& s = soluciones_[seleccion_];
    auto* p = new CEntidadPuntoEtiqueta(CPunto3D(s.x, s.y, s.z), "");
    p->FijarTamano(4);
    p->FijarColor(255);
    p->FijarSimbolo(3);
    m_vista.AnadirEntidad(kCapa, p);
  }
  m_vista.VerEscalaGuardada();
}
