#pragma once
// The one dialog through which the program asks for a single point: typed,
// the receiver's position, a job point by name or from the list, or a
// vertex picked on the drawing. It hands back X, Y, Z, the point's name
// (empty for typed and receiver points) and a text that says where the
// coordinates came from.
#include <string>

#include "shell/framework/dlg_base.h"
#include "shell/geometry/punto3d.h"

struct EntradaCoordenadas;

class CDlgCoordenadas : public CDlgBase {
 public:
  static constexpr int kPlantilla = 307;
  static constexpr int kIdManual = 1122, kIdPunto = 1925, kIdGrafico = 1927;
  static constexpr int kIdGPS = 1490, kIdCAD = 1217;
  static constexpr int kIdEtiquetaPunto = 6004, kIdNombrePunto = 6005, kIdBuscar = 1491, kIdLista = 1496;
  static constexpr int kIdEtiquetaX = 6006, kIdX = 6007, kIdEtiquetaY = 6008, kIdY = 6009;
  static constexpr int kIdEtiquetaZ = 6010, kIdZ = 6011;
  static constexpr int kIdEtiquetaNombre = 1640, kIdNombre = 1031, kIdMarco = 1553;
  // Never shown: a base source and a second receiver source no one reaches,
  // and a cancel button.
  static constexpr int kIdBase = 1050, kIdNombreBase = 1497, kIdListaBase = 1625, kIdBuscarBase = 1624;
  static constexpr int kIdReceptor = 1056, kIdEtiquetaOculta = 1120, kIdCancelar = 1499;

  static constexpr double kSinValor = -99999999.0;

  explicit CDlgCoordenadas(CWnd* padre);

  // The point shown as typed coordinates when the dialog opens; 0, 0, 0 and
  // the unset value stand for no point.
  void FijarCoordenadas(const CPunto3D& punto);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  // Options, set before DoModal.
  std::string titulo;
  int aplicarSistemaLocal = 1;     // to the receiver's position
  int aplicarDesplazamientos = 1;  // the job's base offsets, likewise
  int permitirReceptor = 1;        // 0: the bottom bar stays still (the "GPS" button still asks)

  // Results after IDOK.
  double x = kSinValor, y = kSinValor, z = kSinValor;
  char nombre[256] = {};  // empty for typed and receiver coordinates
  char fuente[256] = {};

 private:
  enum Fuente { kFuenteManual, kFuentePunto, kFuenteGrafico };
  void ElegirFuente(Fuente f);
  void PosicionReceptor();
  void BuscarPorNombre();
  void ElegirDeLista();
  void ElegirEnDibujo();
  // The point taken from a named source: its coordinates shown, its name
  // shown, and where it came from.
  void Tomar(double px, double py, double pz, const char* mostrado, const char* origen);
  void TextosCoordenadas(double px, double py, double pz);  // "%0.3lf" each
  void LeerCampos();
  void EscribirCampos();

  // The edit texts as last read or about to be written.
  char textoX_[64] = {}, textoY_[64] = {}, textoZ_[64] = {};
  char tecleado_[257] = {}, mostrado_[257] = {}, base_[257] = {};
  char ficheroPuntos_[256] = {};
};

// CDlgCoordenadas in the shape of the program's coordinate entry hook: the
// caller's title, options and preset in, the point, name and source out.
int PedirCoordenadasDialogo(EntradaCoordenadas& punto);
