#pragma once
// The observation viewer: the job's receiver observation file as a tree,
// one branch per recorded point, and in its title-bar menu the exports of
// that file (geographic list, KML, HTML report, projected text from a
// sentence log). Opened with a point name it shows only that point's
// observations and has no menu. Workers fill the tree and write the
// exports; while one runs OK, Cancel and the menu do nothing, and the
// screen stops and waits for it when it ends.
#include <atomic>
#include <functional>
#include <string>

#include "app/exports/observation_exports.h"
#include "platform/core/sync.h"
#include "shell/framework/dlg_base.h"

class CDlgExportar : public CDlgBase {
 public:
  static constexpr int kPlantilla = 560;
  static constexpr int kIdArbol = 1102;
  static constexpr int kIdCancelar = 1256;
  static constexpr int kIdPorcentaje = 2314;
  static constexpr int kIdBarra = 2315;

  CDlgExportar(const char* nombrePunto, CWnd* padre = nullptr);
  ~CDlgExportar() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool Ocupado() const { return ocupado_; }
  const std::string& Fichero() const { return ruta_; }

 protected:
  void OnDestroy() override;

 private:
  struct Lote;
  static void MostrarMenu(void* dlg, int);
  static void OpcionOtroFichero(void* dlg, int);
  static void OpcionListaGeografica(void* dlg, int soloFichero);
  static void OpcionKML(void* dlg, int modo);
  static void OpcionInforme(void* dlg, int);
  static void OpcionTrasladar(void* dlg, int);
  static void OpcionTextoProyectado(void* dlg, int);

  void Colocar(bool conProgreso);
  void MostrarProgreso(bool mostrar);
  void MostrarObservaciones();
  void InsertarLote(const Lote& lote);
  void Exportar(std::function<ResultadoExportacion(const AvisosLectura&)> trabajo, std::string salida,
                int informe);
  void FinExportacion();
  bool HayPuntos() const;
  AvisosLectura Avisos(plat::Worker& w);
  void Parar();

  std::string filtro_;
  std::string ruta_;
  std::atomic<bool> ocupado_{false};
  std::atomic<bool> cancelar_{true};
  bool detenido_ = false;
  CTreeCtrl arbol_;
  CProgressCtrl barra_;
  HTREEITEM raiz_ = nullptr, padre_ = nullptr;
  ResultadoExportacion resultado_;
  std::string salida_;
  int informe_ = 0;  // the finished job: 0 tree, 1 list or KML, 2 report
  plat::Worker trabajador_;
};

// Runs the viewer modally on the current job's observation file, filtered on
// a point name (empty or null: every point, with the export menu).
INT_PTR MostrarVisorObservaciones(const char* nombrePunto, CWnd* padre);

// The move-coordinates screen of an observation file (a test may put its
// own in its place; an empty one opens nothing).
void FijarTrasladarCoordenadas(std::function<void(const char* ficheroObservaciones, CWnd* padre)> pantalla);
