#pragma once
// The point stake-out set-up: the surveyor says which job points to stake
// out (one by name or from the list, a run at an interval, all of one code,
// always the nearest, one typed, one picked on the map), optionally without
// those the results file shows staked, and the point stake-out screen runs
// with them. The set-up stays open for the next run.
#include "project/current_job.h"
#include "project/data_records.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/framework/dlg_base.h"

class CDlgReplanteoModoPuntos;

// Kept for the program run: leave out the points already staked; and the
// code prompt's flag, which nothing reads.
extern int gExcluirReplanteados;
extern int gPedirCodigoReplanteo;

// The first point of that name, ignoring case; -1 when none.
int PrimerPuntoNombre(const CVectorBloques<RegistroPunto>& puntos, const char* nombre);
// Every n-th point from the lower of positions i and j up to the higher, in
// file order (the higher one only when it falls on the step).
void ObjetivosIntervalo(const CVectorBloques<RegistroPunto>& puntos, int i, int j, int n,
                        CVectorBloques<RegistroPunto>& objetivos);
// The points whose whole code text is that code, ignoring case.
void ObjetivosCodigo(const CVectorBloques<RegistroPunto>& puntos, const char* codigo,
                     CVectorBloques<RegistroPunto>& objetivos);
// Removes every point named like one of the names, ignoring case.
void QuitarNombres(CVectorBloques<RegistroPunto>& puntos, const CVectorBloques<TextoNombre>& nombres);

class CDlgReplanteoPuntos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 299;
  static constexpr int kIdManual = 1472, kIdIndividual = 6162, kIdCodigo = 1474, kIdGrafico = 1475;
  static constexpr int kIdIntervalo = 1473, kIdBase = 1476, kIdCercano = 1971;
  static constexpr int kIdListaManual = 1268, kIdNombreIndividual = 6163, kIdListaIndividual = 1258;
  static constexpr int kIdCodigos = 1370, kIdMapa = 1477;
  static constexpr int kIdEtiquetaInicial = 6156, kIdInicial = 6157, kIdEtiquetaFinal = 6158, kIdFinal = 6159;
  static constexpr int kIdEtiquetaPaso = 6160, kIdPaso = 6161;
  static constexpr int kIdExcluir = 1556, kIdOtroFichero = 1257, kIdFichero = 1921;
  // Never shown: the base way's picker, the code prompt and a cancel button.
  static constexpr int kIdListaBase = 1256, kIdPedirCodigo = 1120, kIdCancelar = 1024;

  explicit CDlgReplanteoPuntos(CWnd* padre);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  const CVectorBloques<RegistroPunto>& Cargados() const { return cargados_; }
  int Seleccion() const { return seleccion_; }
  // The stake-out screen while it runs, else null.
  CDlgReplanteoModoPuntos* PantallaActiva() const { return pantalla_; }

 private:
  // 1 loaded, 0 the job has no usable points (the no-points state), -1 the
  // file could not be read.
  int Cargar();
  void MostrarEstado(bool conPuntos);
  void ElegirModo(int seleccion);
  void Intervalo();
  void Codigo();
  void Individual();
  void Cercano();
  void Manual();
  void ListaIndividual();
  void SeleccionMapa();
  void OtroFichero();
  // The list without the staked points; 0 when nothing may run.
  int ExcluirLista(CVectorBloques<RegistroPunto>& lista);
  // 1 when the point may be staked out (asks when it was staked already).
  int ComprobarReplanteado(const char* nombre);
  // Runs the stake-out screen when it can be prepared; its result, or 0.
  int Ejecutar(int seleccion, const CVectorBloques<RegistroPunto>& objetivos);
  void Habilitar(int id, bool si);

  CVectorBloques<RegistroPunto> cargados_{128};
  int seleccion_ = 1;
  char fichero_[kLongitudRutaProyecto] = {};
  CDlgReplanteoModoPuntos* pantalla_ = nullptr;
};
