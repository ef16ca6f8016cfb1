#pragma once
// The zoomable, rotatable map window every graphic screen embeds: its
// drawing of layers, the world and screen transforms, off-screen surfaces,
// overlays, zoom history and the program-wide saved view.
#include <mutex>

#include "mapview/barra_botones.h"
#include "mapview/capa_dibujo.h"
#include "mapview/historial_vistas.h"
#include "mapview/superposiciones.h"
#include "platform/ui/wnd.h"
#include "shell/fixed_text.h"

inline constexpr double kEscalaSinFijar = -1000000.0;
inline constexpr double kEscalaMinimaMapa = 0.001;
inline constexpr double kEscalaMaximaMapa = 100000000.0;

// The view every map screen starts from, shared by all of them.
struct VistaGuardada {
  double escala = kEscalaSinFijar;
  CCaja ventana;
  int bandaInferior = 0;
  int exageracionVertical = 1;
};
extern VistaGuardada gVistaGuardada;

// Modes of the pen.
enum ModoVista : int {
  kModoVentanaZoom = 3,
  kModoDesplazar = 4,
  kModoPuntoPropietario = 8,
  kModoInformacion = 9,
  kModoLineaCorte = 10,
  kModoMedir = 11,
};

using AvisoVista = void (*)(CVistaMapa* vista, void* contexto);

struct PuntoMedido {
  double x = 0.0;
  double y = 0.0;
  double ajustado = 0.0;
};


class CVistaMapa : public CWnd {
 public:
  CVistaMapa();
  ~CVistaMapa() override;

  // Window part.
  void PreSubclassWindow() override;
  void OnPaint() override;
  void Inicializar();

  // Placement and lifecycle.
  void FijarOrigen(int x, int y);
  void FijarTamano(int ancho, int alto);
  void Regenerar();
  void Redibujar();
  void Pintar();

  // Layers.
  void CrearCapa(const char* nombre);
  void BorrarCapa(const char* nombre);
  void BorrarCapas();
  void VaciarCapa(const char* nombre);
  void VaciarCapas();
  void AnadirEntidad(const char* capa, CEntidadDibujo* entidad);
  // After an entity's extent changed while in a layer.
  void ReindexarEntidad(CEntidadDibujo* entidad);
  void FijarCapaVisible(const char* nombre, int visible);
  int CapaVisible(const char* nombre) const;
  int BandaInferiorVisible() const;
  void CambiarBandaInferior(int visible);
  void CopiarListaCapas(CDibujo& destino) const;
  void GuardarVisibilidadCapas();
  void RestaurarVisibilidadCapas();
  static void BorrarListaCapasGuardada();
  static void BorrarVistaGuardada(int preguntar);
  CDibujo& Dibujo() { return dibujo_; }
  const CDibujo& Dibujo() const { return dibujo_; }

  // Position marker and rotation.
  void FijarModoPosicion(int tipo);
  void OcultarPosicion();
  void ActualizarPosicion(const CPunto3D& posicion, double rumbo);
  void FijarPuntoObjetivo(const CPunto3D& p);
  void BorrarPuntoObjetivo();
  void FijarSeguirPosicion(int seguir);
  int SeguirPosicion() const;
  void MostrarNorte();
  void OcultarNorte();
  void FijarRumboVista(double gons);
  double ObtenerRumboVista() const { return rumboVista_; }
  void FijarRumboActual(double gons);
  double ObtenerRumboActual() const { return rumboActual_; }
  void FijarRotacionAutomatica(int f);
  int ObtenerRotacionAutomatica() const { return rotacionAutomatica_; }
  // Reference azimuth plus heading, normalised (gons).
  double Rotacion() const;

  // Settings.
  void FijarEscalaTextos(double e) { escalaTextos_ = e; }
  double ObtenerEscalaTextos() const { return escalaTextos_; }
  int TextosVisibles() const;
  void FijarTamanoSimbolos(int t) { tamanoSimbolos_ = t; }
  int ObtenerTamanoSimbolos() const { return tamanoSimbolos_; }
  void FijarExageracionVertical(int e) { exageracionVertical_ = e; }
  int ObtenerExageracionVertical() const { return exageracionVertical_; }
  void FijarMantenerVisibilidades(int f) { mantenerVisibilidades_ = f; }

  // Scale, window and transforms.
  double ObtenerEscala() const { return escala_; }
  void FijarEscala(double e) { escala_ = e; }
  const CCaja& ObtenerVentana() const { return ventana_; }
  void FijarVentana(const CCaja& v) { ventana_ = v; }
  void TerrenoAPantalla(CPunto3D& pantalla, const CPunto3D& terreno) const;
  void PantallaATerreno(CPunto3D& terreno, const CPunto3D& pantalla) const;
  int AjustarEscala();
  void AjustarVentanaAEscala();
  // The point lies in what the drawing area shows.
  int PuntoEnVentana(const CPunto3D& p) const;
  // The world box of the drawing area (the window itself without rotation).
  const CCaja& CajaVisible() const;
  double ValorEscala() const;  // window height / physical height

  // Zoom.
  void Acercar();
  void Alejar();
  void MultiplicarEscala(double factor);
  void DividirEscala(double factor);
  void VerEscalaGuardada();
  void VerVentana(const CPunto3D& esquina1, const CPunto3D& esquina2);
  void VistaAnterior();
  void GuardarEnHistorial();
  void RecuperarDelHistorial();
  void GuardarVista(int preguntar);
  void RestaurarVistaGuardada(int preguntar);
  const HistorialVistas& Historial() const { return historial_; }

  // Progress.
  void ActivarProgresoDibujo() { progresoActivo_ = 1; }
  void DesactivarProgresoDibujo() { progresoActivo_ = 0; }
  void IniciarProgreso(int total);
  void AvanzarProgreso();
  // Advances to n entities drawn (culled entities count as drawn).
  void AvanzarProgresoHasta(int n);
  int TotalProgreso() const { return progresoTotal_; }
  int DuracionUltimoRedibujo() const { return duracionRedibujo_; }

  // Sizes and colours.
  void ObtenerTamanoVista(int& ancho, int& alto) const;
  void ObtenerTamanoDibujo(int& ancho, int& alto) const;
  void ObtenerOrigenCliente(int& x, int& y) const;
  int AnchoDibujo() const { return anchoDibujo_; }
  int AltoDibujo() const { return altoDibujo_; }
  int AltoBarra() const { return altoBarra_; }
  void FijarAltoBarra(int alto) { altoBarra_ = alto; }
  int BandaInferior() const { return bandaInferior_; }
  double AltoFisico() const { return altoFisico_; }
  double AnchoFisico() const { return anchoFisico_; }
  COLORREF ColorFondo() const { return colorFondo_; }
  COLORREF ColorPrimerPlano() const { return colorPrimerPlano_; }
  int NoDibujada() const { return noDibujada_; }

  // Surfaces: entities draw on the layer surface, overlays on the paint surface.
  HDC SuperficieCapas() const { return dcCapas_; }
  HBITMAP ImagenCapas() const { return bmpCapas_; }
  HDC SuperficiePintura() const { return dcPintura_; }
  HBITMAP ImagenPintura() const { return bmpPintura_; }
  void LimpiarSuperficies();

  // Entities and the shared vertex list.
  int NumeroEntidades() const;
  int NuevoNumeroPolilinea();
  int NumeroVertices() const;
  int AnadirVertice(double x, double y, double z);
  void ObtenerVertice(int i, double& x, double& y, double& z) const;
  // Polylines holding vertices; the list is reclaimed when they are released.
  void RegistrarPolilinea();
  void LiberarVertices(int primero, int ultimo);
  void FijarColorEntidad(CEntidadDibujo* entidad, COLORREF color);
  void FijarColorIndiceEntidad(CEntidadDibujo* entidad, int indice);
  // The drawing's cache and a shapefile into layers of their own; the
  // dialog's text item and bar show the steps.
  void CargarDxf(const char* ruta, CWnd* dialogo, int idTexto, CProgressCtrl* progreso);
  void CargarShape(const char* ruta, CWnd* dialogo, int idTexto, CProgressCtrl* progreso);

  // Overlays.
  CEntidadEscala& Escala() { return escalaBarra_; }
  const CEntidadEscala& Escala() const { return escalaBarra_; }
  CEntidadPosicion& Posicion() { return posicion_; }
  CEntidadNorte& Norte() { return norte_; }
  CEntidadCuadricula& Cuadricula() { return cuadricula_; }

  // One lock over drawing, layers, vertex list and surfaces: loaders and
  // stake-out workers add entities and redraw while the UI thread paints.
  std::recursive_mutex& Cerrojo() const { return cerrojo_; }

  // Interaction, picking and measuring.
  int ObtenerModo() const { return modo_; }
  void FijarModo(int modo) { modo_ = modo; }
  void FijarModoPorDefecto(int modo) { modoPorDefecto_ = modo; }
  void ModoDesplazar();
  void AlternarModoPropietario();
  void AlternarModoInformacion();
  void FijarBotonPropietario(AvisoVista aviso, void* contexto, int mostrar);
  void FijarAlTrazarLinea(AvisoVista aviso, void* contexto);
  void FijarAlEmpezarMedicion(AvisoVista aviso, void* contexto);
  void FijarAlTerminarMedicion(AvisoVista aviso, void* contexto);
  void EmpezarMedicion();
  void AnadirPuntoMedicion(POINT punto);
  void QuitarPuntoMedicion();
  void MostrarMedicion();
  void TerminarMedicion();
  void BuscarInfoEntidades(InfoEntidad& info, double x, double y, const CVectorBloques<TextoCorto>& capas);
  void MostrarInfoEntidad(const InfoEntidad& info);
  int ObtenerInfoEntidad(InfoEntidad& info) const;
  void ObtenerUltimoPunto(double& x, double& y) const;
  // The cut line's ends in drawing-area pixels; a host may set them for the
  // profile drawn from them.
  void FijarLineaCortePantalla(const CPunto3D& inicio, const CPunto3D& fin) {
    corteInicioPantalla_ = inicio;
    corteFinPantalla_ = fin;
  }
  const CPunto3D& InicioLineaCortePantalla() const { return corteInicioPantalla_; }
  const CPunto3D& FinLineaCortePantalla() const { return corteFinPantalla_; }
  void DibujarNota(const char* texto);
  int ZonaDePunto(POINT punto) const;
  // The steps of the pen gestures, modes and the measuring tool.
  void EmpezarVentanaZoom(const CPunto3D& pantalla);
  void EmpezarDesplazamiento(const CPunto3D& pantalla);
  void PuntoPropietario(const CPunto3D& pantalla);
  void InformacionEnPunto(const CPunto3D& pantalla);
  void IniciarLinea(const CPunto3D& pantalla);
  void ArrastrarRectangulo(const CPunto3D& pantalla);
  void ArrastrarDesplazamiento(const CPunto3D& pantalla);
  void TerminarVentanaZoom(const CPunto3D& pantalla);
  void TerminarDesplazamiento(const CPunto3D& pantalla);
  void TerminarLinea(const CPunto3D& pantalla);
  void AvisarLinea();
  void PintarConNota();
  void PintarFondoNota(HDC superficie, int ancho, int alto);
  int PuntoMedicionRepetido(double x, double y) const;
  void DibujarPuntosMedicion();
  void BorrarMedicion();
  int NumeroPuntosMedidos() const { return puntosMedidos_.Numero(); }
  const PuntoMedido& PuntoMedidoEn(int i) const { return puntosMedidos_.Elemento(i); }
  // The gesture copy (the note canvas of modes 8 and 9), or null.
  HBITMAP ImagenGesto() const { return bmpGesto_; }

  // Button strips.
  void AnadirBoton(int arriba, int abajo, ComandoBotonMapa comando, void* contexto, void* datos, int conmuta,
                   int exclusivo);
  void DibujarBarraBotones();
  void SinBotonesPorDefecto();
  void CrearBarraBotones();
  void CrearBarraMedir();
  void PulsarBoton(int arriba);
  void HabilitarBoton(int arriba);
  void DeshabilitarBoton(int arriba);
  void FijarComandoBoton(int arriba, ComandoBotonMapa comando, void* contexto, void* datos);
  void MostrarBarraPrincipal();
  void MostrarBarraMedir();
  static void AcercarZoom(void* vista, void* datos);
  static void AlejarZoom(void* vista, void* datos);
  CBarraBotonesMapa& BarraPrincipal() { return barraPrincipal_; }
  CBarraBotonesMapa* BarraMedir() { return barraMedir_; }
  CBarraBotonesMapa* BarraActual() { return barraActual_; }

 protected:
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  void TomarCopiaGesto();
  void LiberarCopiaGesto();
  void TituloInformacion(InfoEntidad& destino, const char* capa, const InfoEntidad& entidad) const;
  void CalcularTamanoFisico();
  void CalcularCajaVisible() const;
  void SenoCoseno(double& sn, double& cs) const;
  void DibujarCapas();
  void AjustarADibujoCompleto();
  void LiberarSuperficies();
  void CrearImagenVista();
  void CopiarAVentana(HDC origen, int x, int y, int ancho, int alto);
  bool FueraDeLimites() const;

  // Geometry.
  double escala_ = kEscalaSinFijar;
  CCaja ventana_;
  mutable CCaja cajaVisible_;
  mutable double claveCaja_[8] = {};
  mutable bool cajaCalculada_ = false;
  mutable double gonsTrigonometria_ = 0.0;
  mutable double senoRotacion_ = 0.0;
  mutable double cosenoRotacion_ = 1.0;
  int anchoVista_ = -1;
  int altoVista_ = -1;
  int origenX_ = -1;
  int origenY_ = -1;
  int altoBarra_ = 0;
  int bandaInferior_ = 0;
  int anchoDibujo_ = 0;
  int altoDibujo_ = 0;
  double altoFisico_ = 0.0;
  double anchoFisico_ = 0.0;
  RECT rectCliente_{0, 0, 0, 0};

  // Surfaces.
  HDC dcCapas_ = nullptr;
  HBITMAP bmpCapas_ = nullptr;
  HGDIOBJ bmpCapasPrevio_ = nullptr;
  HDC dcPintura_ = nullptr;
  HBITMAP bmpPintura_ = nullptr;
  HGDIOBJ bmpPinturaPrevio_ = nullptr;
  HDC dcVista_ = nullptr;
  HBITMAP bmpVista_ = nullptr;
  HGDIOBJ bmpVistaPrevio_ = nullptr;
  HDC dcGesto_ = nullptr;
  HBITMAP bmpGesto_ = nullptr;
  HDC dcProgreso_ = nullptr;
  HBITMAP bmpProgreso_ = nullptr;
  HGDIOBJ bmpProgresoPrevio_ = nullptr;
  COLORREF colorFondo_;
  COLORREF colorPrimerPlano_;

  // State.
  int modo_ = kModoDesplazar;
  int modoPorDefecto_ = kModoDesplazar;
  int noDibujada_ = 1;
  int bandaElastica_ = 0;
  // A gesture of modes 3, 4 and 10 began with a pen-down in the drawing area.
  int gestoEnCurso_ = 0;
  int duracionRedibujo_ = 0;
  int progresoTotal_ = 0;
  int progresoDibujadas_ = 0;
  int progresoUmbral_ = 10;
  int progresoActivo_ = 1;

  // Overlays.
  CEntidadEscala escalaBarra_;
  CEntidadNorte norte_;
  CEntidadCuadricula cuadricula_;
  CEntidadPosicion posicion_;

  // Drawing.
  CDibujo dibujo_;
  CVectorBloques<CPunto3D> vertices_{128};
  int contadorPolilineas_ = 0;
  int polilineasVivas_ = 0;
  HistorialVistas historial_;

  // Rotation.
  double rumboVista_ = 0.0;
  double rumboActual_ = 0.0;
  int rotacionAutomatica_ = 0;
  int norteMostrado_ = 0;

  // Settings.
  double escalaTextos_ = 1500.0;
  int tamanoSimbolos_ = 12;
  int exageracionVertical_ = 1;
  int mantenerVisibilidades_ = 1;

  // Interaction.
  CPunto3D gestoInicioPantalla_, gestoInicioTerreno_, gestoActualPantalla_, gestoActualTerreno_;
  CPunto3D ultimoPantalla_, ultimoTerreno_{kCoordenadaSinFijar, kCoordenadaSinFijar, 0.0};
  CPunto3D corteInicioPantalla_, corteInicioTerreno_, corteFinPantalla_, corteFinTerreno_;
  InfoEntidad info_;
  AvisoVista avisoPropietario_ = nullptr;
  void* contextoPropietario_ = nullptr;
  int botonPropietario_ = 1;
  AvisoVista avisoLinea_ = nullptr;
  void* contextoLinea_ = nullptr;
  AvisoVista avisoEmpezarMedicion_ = nullptr;
  void* contextoEmpezarMedicion_ = nullptr;
  AvisoVista avisoTerminarMedicion_ = nullptr;
  void* contextoTerminarMedicion_ = nullptr;
  CVectorBloques<PuntoMedido> puntosMedidos_{128};
  CBarraBotonesMapa barraPrincipal_;
  CBarraBotonesMapa* barraMedir_ = nullptr;
  CBarraBotonesMapa* barraActual_ = nullptr;
  int sinBotonesPorDefecto_ = 0;

  mutable std::recursive_mutex cerrojo_;
};
