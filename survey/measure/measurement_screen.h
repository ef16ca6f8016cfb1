#pragma once
// The common base of the screens that measure and store points with the
// receiver: position display, antenna height, point numbering, the code
// control, storing (epochs, precision, points file, observation line), the
// line work of feature codes and the map view's callbacks, and closing.
// A derived screen stores its control ids, then calls IniciarMedicion from
// its OnInitDialog, wires its controls to these operations and closes
// through Cerrar.
#include <atomic>
#include <functional>
#include <memory>

#include "project/code_entry.h"
#include "project/data_records.h"
#include "project/line_work.h"
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"

class CDlgVistaGrafica;
class CVistaMapa;
struct PosicionGPS;

// Last state of the "show readings" check box, handed to the epochs dialog.
extern int gMostrarLecturas;
// Tick of the last accepted hot-key press (and of the last screen opened).
extern DWORD gUltimaTeclaRapida;

// The ids of a screen's value fields and epoch group.
struct ControlesMedicion {
  int valor[3] = {0, 0, 0};
  int etiqueta[3] = {0, 0, 0};
  int codigo = 0, antena = 0, nombre = 0;
  int grupoEpocas = 0, desviaciones = 0, etiquetaEpocas = 0, numeroEpocas = 0, mostrarLecturas = 0;
  int conEpocas = 0;
};

// What a store did: nothing (no position, averaging not accepted), refused
// before its observation line, observation written but the points file
// refused the point, or stored.
enum class ResultadoGrabacion { SinPosicion, Rechazado, FalloFichero, Grabado };

class CDlgMedicion : public CDlgBase {
 public:
  // 0 continuous survey, 1 point survey, 2 longitudinal profile, 3 cross section.
  enum Modo : int { kModoContinuo = 0, kModoPuntos = 1, kModoLongitudinal = 2, kModoTransversal = 3 };

  // Controls the point and continuous survey templates share.
  static constexpr int kIdX = 1077, kIdY = 1078, kIdZ = 1079, kIdEtiquetaX = 1614, kIdEtiquetaY = 1615,
                       kIdEtiquetaZ = 1616;
  static constexpr int kIdNumeroEpocas = 1082, kIdEtiquetaEpocas = 1503, kIdGrupo = 1087, kIdDesviaciones = 1256;
  static constexpr int kIdMostrarLecturas = 2242;
  static constexpr int kIdInicio = 1504, kIdFin = 1505;
  static constexpr int kIdAntenaBoton = 1501, kIdGrabar = 1038, kIdGrafico = 1500, kIdTabla = 1499,
                       kIdCalidad = 1097, kIdNuevo = 1960, kIdDistancia = 1961, kIdCoordenadas = 1230;

  CDlgMedicion(int plantilla, CWnd* padre);
  ~CDlgMedicion() override;

  int IniciarMedicion();
  // 0 while a store or a recording runs; else ends the dialog with OK.
  int Cerrar();

  // Position display (the refresh callback is RefrescarPosicion).
  void RefrescarPosicion();
  int MostrarPosicion(const PosicionGPS& posicion, int valida);
  static void RefrescoPosicion(void* pantalla, int);

  // Antenna, precision and epoch group.
  void LeerAlturaAntena();
  // 1 when the antenna edit reads as a number (else the field's warning).
  int ComprobarAlturaAntena();
  void EditarAntena();
  void EditarPrecision();
  void MostrarControlesEpocas(int mostrar);
  void FijarBitmapsBotones(CBotonBitmap* grabar, CBotonBitmap* grafico, CBotonBitmap* antena,
                           CBotonBitmap* calidad, CBotonBitmap* tabla, CBotonBitmap* nuevo);

  // Codes.
  void AnadirSufijoInicio();
  void AnadirSufijoFin();
  void AnadirSufijoCierre();

  // Points file.
  static long SiguienteNumeroPunto(const char* ruta);
  int AsegurarFicheroPuntos();
  void NuevoFicheroPuntos();
  void MostrarTablaPuntos();
  // avisar false: the error box is left to the caller.
  int AnadirPuntoFichero(RegistroPunto& registro, bool avisar = true);

  // Storing.
  void GrabarPunto();
  // The receiver's fix for the point of this name, past the precision
  // check; false without a fix or when the surveyor cancels its warning.
  bool PosicionParaGrabar(const char* nombre, PosicionGPS& posicion);
  int GrabarPuntoGrafico();
  // The hot key: runs grabar when 500 ms passed since the last one; true
  // when the message was that key (swallowed either way).
  bool TeclaRapida(const MSG* msg, void (*grabar)(CDlgMedicion*));

  // The map view's callbacks. The view's dialog and the screen meet in
  // ContextoGrafico, which the screen keeps while the view is open.
  struct ContextoGrafico {
    CDlgMedicion* pantalla = nullptr;
    CVistaMapa* vista = nullptr;
    CDlgVistaGrafica* dialogo = nullptr;
  };
  static int GraficoAceptar(CVistaMapa* vista, void* pantalla, CDlgVistaGrafica* dialogo);
  static int GraficoCancelar(CVistaMapa* vista, void* pantalla, CDlgVistaGrafica* dialogo);
  static void GraficoGrabar(CVistaMapa* vista, void* pantalla, CDlgVistaGrafica* dialogo);
  static void GraficoPosicion(void* contexto, int);
  static void GraficoAntena(void* pantalla, void* vista);
  static void GraficoCodigos(void* pantalla, void* vista);
  static void GraficoInformacion(CVistaMapa* vista, void* pantalla);
  static void GraficoMenu(void* contexto, int);
  // Prepares the view's dialog with the callbacks above; the caller adds
  // its load step and runs it.
  void PrepararGrafico(CDlgVistaGrafica& dialogo);
  // Opening a map view: false while busy or while the antenna height does
  // not read; else the refresh stops, the height goes into the style when
  // asked and the view takes the name field's text as its point name.
  bool EmpezarGrafico(bool guardarAltura);
  // Runs the view with the screen's load step, the builders anew and the
  // show-readings box handed on; alCerrar runs once the view has closed,
  // while it still stands.
  void EjecutarGrafico(void (*cargar)(CVistaMapa* vista, void* pantalla, CDlgVistaGrafica* dialogo),
                       void (*alCerrar)(CDlgMedicion* pantalla) = nullptr);
  // Back from the view: its name and code and the antenna height in the
  // screen's fields, the refresh again.
  void TerminarGrafico();
  // The store key's work on a view: store, symbol, point entity, code lines.
  int GrabarEnVista(CVistaMapa* vista);
  // Empties the view and loads the job's data again, the builders anew.
  void RecargarGrafico(CVistaMapa* vista);
  // The view emptied, the builders anew, the view's content loaded again
  // by cargar, then regenerated and drawn.
  void RecargarVista(CVistaMapa* vista, const std::function<void()>& cargar);
  // Loads the job's drawing into the view (the view's code first) and takes
  // the open line the loader found; conSecciones adds the cross sections.
  void CargarDibujoGrafico(CVistaMapa* vista, CWnd* dialogo, bool conSecciones = false);

  // State a derived screen and the tests read.
  int Ocupado() const { return ocupado_.load() || grabando_.load(); }
  const char* FicheroPuntos() const { return rutaPuntos_; }
  void FijarFicheroPuntos(const char* ruta);
  const char* UltimoNombre() const { return ultimoNombre_; }
  const char* NombreGrafico() const { return nombreGrafico_; }
  void FijarNombreGrafico(const char* nombre);
  void FijarCodigoGrafico(const char* codigo);
  // The open-line state as the drawing loader or the picker leave it.
  void FijarLineaAbierta(int numero, const double datos[4], int marca);
  CComboSufCodigos* ControlCodigos() { return codigos_.get(); }
  int NumeroLineas() const { return lineas_.Numero(); }
  // The open map view, while it is open.
  const ContextoGrafico& Grafico() const { return grafico_; }

 protected:
  // ids_ for the shared value fields and their labels, with the template's
  // own name, code and antenna fields.
  void FijarControlesValores(int nombre, int codigo, int antena);
  // As FijarControlesValores, with the shared epoch group, which is shown.
  void FijarControlesMedicion(int nombre, int codigo, int antena);
  // The antenna height into the current style, when the style reads.
  void GuardarAlturaEnEstilo();
  // The commands every measuring screen answers alike: its antenna field,
  // the antenna and precision buttons (the epoch group follows, where the
  // screen has one) and the coordinates box; true when it was one of them.
  bool ComandoMedicion(WPARAM wParam, LPARAM lParam, int idAntena);
  // The code suffix buttons: start, end and the template's close button.
  bool ComandoSufijos(WPARAM wParam, LPARAM lParam, int idCierre);
  // The code control in place of the template's code combo box.
  void CrearControlCodigos(int modo, bool conBoton, bool conSufijos, const char* texto);
  // Rebuilds the builders from the points file and the code library.
  void CrearLineas();
  // A point just stored, drawn on the view with the code library's symbols
  // and line work.
  void DibujarGrabado(CVistaMapa& vista, RegistroPunto& registro);
  void TextoNumero(int id, const char* formato, double valor);

  std::atomic<int> ocupado_{0};
  std::atomic<int> grabando_{0};
  char rutaPuntos_[256] = {};
  HFONT fuenteValores_ = nullptr;
  ControlesMedicion ids_;
  RegistroPunto registroGrafico_;
  char etiqueta_[32] = "_____";
  int finLinea_ = 0, cierreLinea_ = 0;
  char rutaCodigos_[256] = {};
  std::unique_ptr<CComboSufCodigos> codigos_;
  ListaLineas lineas_{128};
  int modo_ = kModoPuntos;
  char nombreGrafico_[257] = {};
  char codigoGrafico_[257] = {};
  double lineaAbierta_[2][3] = {{-99999999.0, -99999999.0, -99999999.0}, {-99999999.0, -99999999.0, -99999999.0}};
  int numeroLineaAbierta_ = 0, marcaLineaAbierta_ = 0;
  char ultimoNombre_[64] = {};
  ContextoGrafico grafico_;

 private:
  // The common store: name and code as given, the epoch group refreshed
  // only from the controls. Fills the stored record.
  ResultadoGrabacion Grabar(const char* nombre, std::string codigo, bool desdeControles, RegistroPunto& registro,
                            int& epocas);
};
