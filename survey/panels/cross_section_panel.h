#pragma once
// One cross section of the current section file drawn over the same
// station of the job's other section files: the surveyor steps between
// sections, goes to a station, switches file, edits the section's points
// and picks a point whose station, offset and code the opener reads.
#include "road/transversales.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "survey/section_code_picker.h"
#include "survey/stakeout/delayed_setup.h"
#include "survey/stakeout/graphic_screen_base.h"

inline constexpr double kSinPKPedido = -99999999.0;

// The point of the section [primero, ultimo] nearest to a tapped offset x on
// its side: x > 0 among the points at offset 0 or right of it, x < 0 among
// those left of it, x = 0 the axis point (the point nearest the axis when
// none has offset 0). -1 when the tapped side has no point.
int PuntoElegidoTransversal(const CVectorBloques<PuntoTransversal>& puntos, int primero, int ultimo, double x);

class CPanelTransversales : public CDlgGraficoBase {
 public:
  explicit CPanelTransversales(CWnd* padre);
  ~CPanelTransversales() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Set by the opener before the panel runs.
  double m_pkPedido = kSinPKPedido;
  int m_cambiarFicheros = 1;
  // Read by the opener after OK: all empty until a point was picked.
  char m_codigo[256] = {};
  char m_desplazamientoElegido[32] = {};
  char m_pkElegido[32] = {};

  // The points of the current file sorted by station and offset, their copy
  // for the station steps, the job's section files.
  CVectorBloques<PuntoTransversal> m_puntos{128};
  CTransversales m_transversales;
  CVectorBloques<TextoNombre> m_ficheros{128};
  double m_pk = 0.0;
  int m_primero = -1, m_ultimo = -1, m_eje = -1;

  void CargarPuntos();
  // Mode 0 previous, 1 next, 2 exactly pk; 0 when the step failed.
  int FijarPK(double pk, int modo);
  void CalcularIndices();
  void Dibujar();
  // The point nearest to the last tap, into the results.
  void ElegirPunto();
  void IrAPK();
  void SiguienteFichero();
  void EditarPuntos();
  // Marks that a set-up is pending: OK and Cancel wait for it.
  void Preparar();

 private:
  static void Menu(void* panel, int);
  static void OnAnterior(void* panel, void*);
  static void OnSiguiente(void* panel, void*);
  static void OnFichero(void* panel, void*);
  static void OnEditar(void* panel, int);
  static void OnIrAPK(void* panel, int);
  static void OnElegir(CVistaMapa* vista, void* panel);
  int PrimerIndicePK(double pk) const;
  void BorrarCapas();
  void Cerrar(int aceptar);

  PreparacionDiferida preparacion_;
};

// The panel as the picker of a section point of the current file, without
// switching files: 1 with the picked point's code.
int ElegirCodigoPanelTransversales(CWnd* padre, char* codigo, std::size_t tamano);
// The same opened at a station (`conPK` 0: where it stands): 1 with the
// picked point's station, offset and code.
int ElegirPuntoPanelTransversales(CWnd* padre, int conPK, double pk, PuntoTransversalElegido& punto);
