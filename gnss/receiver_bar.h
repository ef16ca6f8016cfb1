#pragma once
// The receiver bars at the foot of the screens: the 34-pixel measuring bar
// (solution, link, battery, satellites, antenna height, Hp and Vp) and the
// 70-pixel receiver bar (satellites, PDOP, solution, gear, battery, link
// state, corrections, role), with its passive and antenna-screen forms.
// Builders and refreshers take the screen whose bottom bar they fill.
#include "shell/framework/dlg_base.h"

// Items of the receiver bar (framework button ids).
inline constexpr int kItemSatelites = -40000;
inline constexpr int kItemPdop = -40001;
inline constexpr int kItemBateria = -40002;
inline constexpr int kItemEnlace = -40003;
inline constexpr int kItemCorrecciones = -40004;
inline constexpr int kItemRol = -40005;
inline constexpr int kItemSolucion = -40006;
inline constexpr int kItemVolver = -40007;
inline constexpr int kItemReceptor = -40008;
inline constexpr int kItemPagina = -40017;
inline constexpr int kAltoBarraReceptor = 70;

// Items of the measuring bar.
inline constexpr int kItemMedicionSolucion = -30000;
inline constexpr int kItemMedicionBateria = -30001;
inline constexpr int kItemMedicionEnlace = -30002;
inline constexpr int kItemMedicionSatelites = -30003;
inline constexpr int kItemMedicionHp = -30004;
inline constexpr int kItemMedicionVp = -30005;
inline constexpr int kItemMedicionAltura = -30006;
inline constexpr int kItemMedicionSatelite = -30007;
inline constexpr int kAltoBarraMedicion = 34;

// State every bar shares, so a state reached on one screen shows at once on
// the next. gAvisoPerdidaDatos is 2 once the data-loss sound has played and
// goes back to 0 only when the receiver is started again.
extern int gEnlaceEnTransicion;
extern int gUltimaSolucionDGPS;
extern int gAvisoPerdidaDatos;

// Battery picture for a battery value (volts; percent for the internal
// receiver) and the first letter of its text. The internal receiver's ranges
// differ slightly between the two bars.
enum class NivelBateria { Lleno, TresCuartos, Medio, Bajo, Vacio };
enum class TipoBarra { Medicion, Receptor };
NivelBateria ClasificarBateria(bool interno, const char* modelo, char letra, double valor,
                               TipoBarra barra = TipoBarra::Receptor);
int BitmapBateriaReceptor(NivelBateria nivel);
int BitmapBateriaMedicion(NivelBateria nivel);

// A value in at most five characters: "%0.5lf" cut to five (a trailing '.'
// dropped) inside minimo < v < maximo, else its first two and "...".
// Without a lower bound only the upper one is tested.
void NumeroCorto(char* texto, double valor, double maximo, const double* minimo);

// Link-state picture of a refresh: states on their way take the next
// frame of their animation.
int BitmapEnlace(int estado);
// Role item picture for the link state of the working role.
int IconoRolGPS(int estado);
// Next frame of the cable and Bluetooth connecting animations.
int FotogramaEnlaceCable();
int FotogramaEnlaceBluetooth();
// The shared state as at program start (also the animations).
void ReiniciarEstadoBarrasReceptor();

// Link states on their way (connecting, configuring): 1, 3 and 5.
bool EnlaceTransitorio(int estado);
// The start of every bar refresh: a link on its way is followed closely
// (the timer stopped once, at 500 ms; reanudar asks the caller to start it
// again when its refresh is done); back in a settled state the refresh
// goes back to its pace and false says this tick ends.
bool SeguirTransicionEnlace(CDlgBase* pantalla, int estado, bool& reanudar);

// Satellites used (the GLONASS picture when any is in view) and PDOP of a
// receiver that is sending data.
void MostrarSatelitesPdop(CDlgBase* pantalla);

// The receiver bar's solution picture, and the one it shows without a
// solution; a differential solution is remembered until an RTK one.
int BitmapSolucionReceptor();
int BitmapSinSolucionReceptor();

// A bottom-bar item takes a picture, and a caption unless null.
void CambiarItemBarra(CDlgBase* pantalla, int id, int bitmap, const char* texto);
// A menu button found by its current id takes new pictures (and caption,
// unless null); answers the new current id. Redrawn only when it changed.
int CambiarBotonMenuBarra(CDlgBase* pantalla, int idActual, int normal, int pulsado, int resaltado,
                          const char* texto);

// The measuring bar; the framework's timer calls the refresh on every tick.
void CrearBarraMedicion(CDlgBase* pantalla);
void ActualizarBarraMedicion(CDlgBase* pantalla);

// The receiver bar with its actions; the role item runs rol (the screen as
// context).
void CrearBarraReceptor(CDlgBase* pantalla, FuncionMarco rol);
// The same items once, without actions, OK in place of the role item.
void CrearBarraReceptorPasiva(CDlgBase* pantalla);
// The bar of the settings screens: the passive items with the link state's
// picture, the gear greyed, and a page button (pagina, the screen as
// context) unless null, else the greyed return arrow.
void CrearBarraAntena(CDlgBase* pantalla, FuncionMarco pagina);

// What a receiver-bar refresh asks of its screen: the swap of the screen's
// own buttons for the working role's link state.
using CambioBotonesReceptor = void (*)(CDlgBase* pantalla, int estado, bool conectado);
// soloCambios: the link-state item is redrawn only when the state changed
// or is on its way (so the animations still run).
void ActualizarBarraReceptor(CDlgBase* pantalla, CambioBotonesReceptor botones, bool soloCambios);

// The role swap of the receiver bar: swaps rover and base and runs the
// measuring refresh once; answers false for the internal receiver.
bool ConmutarRolBarra(CDlgBase* pantalla);
