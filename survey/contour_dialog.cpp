/*
 * Lets the user type a list of point numbers and shows the closed figure they form, with its area
 * and perimeter. The job's points are loaded once as the screen opens; each calculation then turns
 * the list into positions in that array, draws them and measures them. The positions stay in the
 * dialog object, where ElegirContornoPuntos collects them after the modal loop ends.
 */
#include "survey/contour_dialog.h"

#include <cstdio>
#include <new>
#include <string>

#include "mapview/entidad_texto.h"
#include "mapview/entidades_lineales.h"
#include "project/current_job.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/contour_points.h"

namespace {

using D = CDlgContornoPuntos;

// Landscape: the map on the left, the list and the results beside it.
constexpr LugarControl kApaisado[] = {
    {D::kIdVista, 0, 14, 100, 126},      {1499, 104, 16, 81, 10},
    {D::kIdLista, 104, 27, 81, 12},      {1498, 104, 41, 81, 9},
    {1500, 104, 53, 81, 10},             {D::kIdArea, 104, 63, 81, 10},
    {1501, 104, 76, 81, 10},             {D::kIdPerimetro, 104, 86, 81, 10},
    {D::kIdRotular, 104, 102, 81, 10},   {D::kIdCalcular, 104, 117, 81, 14},
};

// The contour's colour (0x00BBGGRR: blue).
constexpr COLORREF kColorContorno = 0xFF0000;
// How much wider than the figure the map shows.
constexpr double kMargen = 1.25;

}  // namespace

CDlgContornoPuntos::CDlgContornoPuntos(CWnd* padre) : CDlgBase(kPlantilla, padre) { AnadirBotonCancelar(); }

void CDlgContornoPuntos::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdVista, m_vista);
}

BOOL CDlgContornoPuntos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 1, 50));
  // Placed before the base binds the map, which takes its size from its control.
  if (GetSystemMetrics(SM_CXSCREEN) > GetSystemMetrics(SM_CYSCREEN)) ColocarControles(m_hWnd, kApaisado);
  CDlgBase::OnInitDialog();
  // CargarPuntos or the call it makes has already told the user what failed, so the screen just
  // closes without a second message.
  if (!CargarPuntos()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  struct Texto {
    int id, indice;
  } textos[] = {{1499, 51}, {1500, 52}, {1501, 53}, {1498, 54}, {kIdRotular, 55}, {kIdCalcular, 47}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(0, 1, t.indice));
  m_vista.Regenerar();
  return TRUE;
}

// Keeps the file's order, so an index into puntos_ is also the point's position in the points
// file, which is what the caller receives. Filtering or sorting here would break that.
bool CDlgContornoPuntos::CargarPuntos() {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroPuntos(ruta)) return false;  // it has said why
  CVectorBloques<RegistroPunto> leidos(128);
  if (LeerFicheroPuntos(leidos, ruta) != 1) {
    MensajeError(ObtenerMensaje(0, 3, 9));
    return false;
  }
  try {
    // Reserving the full count first puts the large allocation inside the try; the copies below
    // then never make the vector grow.
    puntos_.reserve(static_cast<std::size_t>(leidos.Numero()));
  } catch (const std::bad_alloc&) {
    MensajeError(ObtenerMensaje(0, 3, 8));
    return false;
  }
  for (int i = 0; i < leidos.Numero(); ++i) puntos_.push_back(leidos.Elemento(i));
  return true;
}

BOOL CDlgContornoPuntos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdCalcular:
        Calcular();
        return TRUE;
      // Labels are drawn together with the contour, so a change of the box needs the whole
      // calculation again.
      case kIdRotular:
        rotular_ = IsDlgButtonChecked(kIdRotular) == BST_CHECKED;
        Calcular();
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgContornoPuntos::Calcular() {
  const std::string lista = GetDlgItemText(kIdLista);
  if (lista.empty()) return MensajeError(ObtenerMensaje(0, 4, 48));
  // 255 characters pass, 256 are refused.
  if (lista.size() >= static_cast<std::size_t>(kLongitudLista)) return MensajeAviso(ObtenerMensaje(0, 4, 49));
  const std::vector<int> indices =
      IndicesListaPuntos(lista.c_str(), puntos_.data(), static_cast<int>(puntos_.size()));
  // Replaced, not extended, so repeated calculations don't pile up positions for the caller.
  indices_.Vaciar();
  for (int i : indices) indices_.Anadir(i);
  if (indices.size() < 3) return MensajeAviso(ObtenerMensaje(0, 4, 50));
  Dibujar(indices);
  double area = 0.0, perimetro = 0.0;
  // The side from the last point back to the first counts too: corners (0,0), (10,0), (10,10),
  // (0,10) give 100.000 and 40.000. Where a contour crosses itself, parts turning opposite ways
  // subtract from each other in the area.
  MedirContorno(puntos_.data(), indices, area, perimetro);
  char t[64];
  std::snprintf(t, sizeof t, "%0.3lf", area);
  FijarTextoControl(this, kIdArea, t);
  std::snprintf(t, sizeof t, "%0.3lf", perimetro);
  FijarTextoControl(this, kIdPerimetro, t);
}

// Needs at least one index, because front() is read; Calcular calls it with three or more. Heights
// are set to 0, as the figure is a plan view.
void CDlgContornoPuntos::Dibujar(const std::vector<int>& indices) {
  m_vista.BorrarCapas();
  m_vista.Regenerar();
  auto* contorno = new CEntidadPolilinea;
  contorno->FijarColor(kColorContorno);
  for (int i : indices) contorno->AnadirVertice(CPunto3D(puntos_[i].X, puntos_[i].Y, 0.0), m_vista);
  const RegistroPunto& primero = puntos_[indices.front()];
  // Repeating the first vertex closes the line: three points make four vertices. The list of
  // indices itself stays open, as MedirContorno closes it on its own.
  contorno->AnadirVertice(CPunto3D(primero.X, primero.Y, 0.0), m_vista);
  m_vista.AnadirEntidad(kCapa, contorno);
  // With rotular_ off the loop ends before its first turn.
  for (int i = 0; rotular_ && i < static_cast<int>(indices.size()); ++i) {
    const RegistroPunto& p = puntos_[indices[i]];
    auto* rotulo = new CEntidadTexto(CPunto3D(p.X, p.Y, 0.0), p.Nombre);
    rotulo->FijarFondoTransparente(false);
    rotulo->FijarTamano(12);
    m_vista.AnadirEntidad(kCapa, rotulo);
  }
  m_vista.VerEscalaGuardada();
  // A margin round the figure, so that its sides and the labels below its
  // points stay inside the map.
  m_vista.DividirEscala(kMargen);
}

// Appends after whatever `indices` already holds, and the result depends only on this screen's own
// positions. They are copied out before dlg, which owns them, goes out of scope.
int ElegirContornoPuntos(CWnd* padre, CVectorBloques<int>& indices) {
  CDlgContornoPuntos dlg(padre);
  dlg.DoModal();
  const CVectorBloques<int>& elegidos = dlg.Indices();
  for (int i = 0; i < elegidos.Numero(); ++i) indices.Anadir(elegidos.Elemento(i));
  return elegidos.Numero() > 0 ? 1 : 0;
}
