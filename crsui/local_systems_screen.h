#pragma once
// The local-systems screen: a local system fitted on control-point pairs
// (parameters, errors and residuals after every change) or typed as
// parameters, saved as a ".ntr" file with an HTML report of the fit; saved
// under the job's local-system name it becomes the job's at once.
#include <string>
#include <vector>

#include "geodesy/localsys/active_local_system.h"
#include "geodesy/localsys/control_point.h"
#include "platform/ui/controls.h"
#include "shell/block_vector.h"
#include "shell/framework/dlg_base.h"

class CDlgSistemasLocales : public CDlgBase {
 public:
  static constexpr int kPlantilla = 893;
  static constexpr int kIdVerPuntos = 2383, kIdVerParametros = 2385, kIdVerErrores = 2384, kIdPares = 2356,
                       kIdErrores = 2382, kIdEditar = 2358, kIdInsertar = 2359, kIdEliminar = 2360,
                       kIdFicheroOrigen = 2362, kIdFicheroDestino = 2363, kIdGrupoParametros = 2402,
                       kIdEstado = 2401;
  // Field n (0 to 8): label kIdEtiqueta0 + 2n, edit kIdCampo0 + 2n.
  static constexpr int kIdEtiqueta0 = 6034, kIdCampo0 = 6035;

  // modo 0 by points, 1 by parameters; a file gives its own kind and mode.
  CDlgSistemasLocales(CWnd* padre, int tipo, int modo, const char* ruta);

  int Tipo() const { return tipo_; }
  int Modo() const { return modo_; }
  const std::string& Ruta() const { return ruta_; }
  const CListaPuntosControl& Pares() const { return pares_; }
  bool Modificado() const { return modificado_; }

  // The folder the file pickers start in (the job's folder until one is chosen).
  static std::string& UltimaCarpeta();

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  static void MenuTitulo(void* dlg, int);
  static void OpcionInforme(void* dlg, int);
  bool LeerFichero();
  void MostrarVista(int vista);
  void EtiquetarParametros();
  void Refrescar();
  void Columnas();
  bool Ajustar(const std::string& ruta, bool informe);
  bool GrabarTecleados(const std::string& ruta);
  void PonerTextos(const std::vector<std::string>& textos);
  void FicheroOrigen();
  void FicheroDestino();
  void Insertar();
  void Editar();
  void Eliminar();
  void Informe();
  int EditarUltimo(int propio);
  bool ElegirFichero(std::string& ruta, const char* extension, bool guardar, const char* titulo);
  void AvisarSinSitio(int fuera);
  std::vector<int> FilasElegidas() const;

  int tipo_, modo_;
  std::string ruta_;
  bool modificado_ = false;
  bool ajustado_ = false;
  CListaPuntosControl pares_;
  CVectorBloques<double> guardados_{128};
  std::vector<std::string> textos_;
  LocalizacionActivaGuardada activa_;
  CListCtrl lista_, errores_;
};
