#pragma once
// Runs the drawing loader the way the screens do: from the load callback of
// a graphic view screen, on the virtual clock, and gives back what it put
// into the view and what its box showed.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/tests/vista_prueba.h"
#include "platform/automation/automation.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "shell/message_catalogue.h"

namespace prueba {

// Texts and ranges the box's controls were sent while it was open.
struct Espia {
  static inline std::vector<std::string> textos;
  static inline std::vector<int> rangos;
  static inline WNDPROC texto = nullptr, barra = nullptr;

  static LRESULT Texto(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_SETTEXT && l) textos.emplace_back(reinterpret_cast<const char*>(l));
    return CallWindowProc(texto, h, m, w, l);
  }
  static LRESULT Barra(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == PBM_SETRANGE32) rangos.push_back(static_cast<int>(l));
    return CallWindowProc(barra, h, m, w, l);
  }
  // On the loader's box, before its worker starts loading.
  static void Instalar() {
    textos.clear();
    rangos.clear();
    HWND caja = plat::automation::FindDialog(CDlgCargaDibujo::kPlantilla);
    if (!caja) return;
    texto = reinterpret_cast<WNDPROC>(
        SetWindowLong(GetDlgItem(caja, CDlgCargaDibujo::kIdTexto), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Texto)));
    barra = reinterpret_cast<WNDPROC>(
        SetWindowLong(GetDlgItem(caja, CDlgCargaDibujo::kIdBarra), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Barra)));
  }
};

struct CapaCargada {
  std::string nombre;
  int entidades;
  bool operator==(const CapaCargada&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const CapaCargada& c) { return o << c.nombre << ":" << c.entidades; }

// The view's layers without the scale-bar band the view keeps for itself.
inline std::vector<CapaCargada> Capas(const CVistaMapa& v) {
  std::vector<CapaCargada> r;
  const CDibujo& d = v.Dibujo();
  for (int i = 0; i < d.Numero(); ++i)
    if (!MismoNombreCapa(d.Elemento(i).Nombre(), ObtenerMensaje(0, 4, 141)))
      r.push_back({d.Elemento(i).Nombre(), d.Elemento(i).NumeroEntidades()});
  return r;
}

struct Carga {
  explicit Carga(std::vector<int> lista) : tipos(std::move(lista)) {}
  std::vector<int> tipos;
  std::function<void(CDlgCargaDibujo&, CVistaMapa&)> preparar;
  // Runs on the loader after Cargar, while the view is still the screen's.
  std::function<void(CDlgCargaDibujo&, CVistaMapa&)> despues;
  std::function<void()> conLaCajaAbierta;  // a step while the box shows
  std::string captura;                     // PNG of the loaded screen
  int resultado = -1;
  bool cajaVista = false;
  std::vector<CapaCargada> capas;
};

inline void Cargar(Carga& c) {
  // Each load starts from no remembered view or layers.
  EstadoGlobal::Limpiar();
  Espia::textos.clear();
  Espia::rangos.clear();
  CDlgVistaGrafica dlg(nullptr);
  dlg.FijarAlCargar(
      [](CVistaMapa* v, void* contexto, CDlgVistaGrafica* d) {
        auto& c = *static_cast<Carga*>(contexto);
        CDlgCargaDibujo carga(d);
        if (c.preparar) c.preparar(carga, *v);
        CVectorBloques<int> tipos(128);
        for (int t : c.tipos) tipos.Anadir(t);
        c.resultado = carga.Cargar(v, tipos, "perfil");
        if (c.despues) c.despues(carga, *v);
        v->DibujarBarraBotones();
        v->CrearBarraBotones();
        v->Regenerar();
        v->Redibujar();
        v->VerEscalaGuardada();
      },
      &c);
  namespace auto_ = plat::automation;
  auto_::Script s;
  // The screen's load starts at 500 ms; the box's worker loads 500 ms later.
  s.Advance(600).Do([&] {
    c.cajaVista = auto_::FindDialog(CDlgCargaDibujo::kPlantilla) != nullptr;
    Espia::Instalar();
    if (c.conLaCajaAbierta) c.conLaCajaAbierta();
  });
  s.Advance(1500).Do([&] {
    c.capas = Capas(dlg.m_vista);
    if (!c.captura.empty()) auto_::CapturePng(c.captura);
  });
  s.Close();
  auto_::Run(std::move(s));
  dlg.DoModal();
}

}  // namespace prueba
