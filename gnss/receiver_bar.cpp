#include "gnss/receiver_bar.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "drivers/gps/registros_gps.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_screen_hooks.h"
#include "gnss/receiver_status_screen.h"
#include "shell/geometry/boton_receptor.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"

int gEnlaceEnTransicion = 0;
int gUltimaSolucionDGPS = 0;
int gAvisoPerdidaDatos = 0;

namespace {

int gFotogramaCable = -1, gFotogramaBluetooth = -1;

bool Conectado(int estado) { return estado == 2 || estado == 4; }

bool Modelo(const char* modelo, const char* codigo) { return strcasecmp(modelo, codigo) == 0; }
// The models whose link and receiver the link library sets up itself.
bool ModeloConPantallasPropias(const char* m) {
  return Modelo(m, "QZ7") || Modelo(m, "VOREN") || Modelo(m, "PLINTARO") || Modelo(m, "WX4") ||
         Modelo(m, "TV340PLUS");
}

int EstadoRolActual() { return gRolReceptor == 1 ? GPSEstadoEnlaceMovil() : GPSEstadoEnlaceBase(); }

// The link-state picture at build time: the animations' first frames. The
// settings screens' bar, never refreshed, takes any unknown state below 5
// for one on its way.
int BitmapEnlaceFijo(int estado, bool desconocidoEnCamino) {
  switch (estado) {
    case 0: return 837;
    case 2: return 803;
    case 4: return BitmapBotonReceptor();
    case 5: return 836;
    case 1:
    case 3: return 811;
    default: return desconocidoEnCamino && estado < 5 ? 811 : 805;
  }
}

struct BitmapsSolucion {
  int autonomo, flotante, fijo, diferencial, sinSolucionDGPS, sinSolucionRTK;
};
constexpr BitmapsSolucion kSolucionMedicion{171, 170, 163, 2687, 2688, 2689};
constexpr BitmapsSolucion kSolucionReceptor{852, 854, 853, 2684, 2683, 855};

int BitmapSinSolucion(const BitmapsSolucion& b) {
  return (gReceptorInterno || gUltimaSolucionDGPS) ? b.sinSolucionDGPS : b.sinSolucionRTK;
}

// The solution picture; a differential solution is remembered until an RTK
// one, so that losing it shows which of the two was lost.
int BitmapSolucion(const BitmapsSolucion& b) {
  int tipo = 1;
  if (!GPSTipoSolucion(&tipo)) tipo = 1;
  switch (tipo) {
    case 2: return b.autonomo;
    case 4: gUltimaSolucionDGPS = 0; return b.flotante;
    case 8: gUltimaSolucionDGPS = 0; return b.fijo;
    case 16: gUltimaSolucionDGPS = 1; return b.diferencial;
    default: return BitmapSinSolucion(b);
  }
}

bool CorreccionesRecientes() {
  double edad = 0.0;
  if (!GPSEdadCorrecciones(&edad)) edad = 0.0;
  return edad > 0.0 && edad < 30.0;
}

// A battery reading worth showing: the driver gave a text and a model.
bool LeerBateria(double& valor, char* texto, char* modelo) {
  valor = 0.0;
  texto[0] = modelo[0] = '\0';
  GPSModeloReceptor(modelo);
  return GPSBateria(&valor, texto) && texto[0] && modelo[0];
}

CDlgBase* Pantalla(void* contexto) { return static_cast<CDlgBase*>(contexto); }

// The measuring refresh's link checks: a connection that stopped sending
// clears the driver's data, and the loss sounds once per receiver start.
void RevisarPerdidaDatos() {
  if (GPSSegundosSinDatos() >= 6) {
    GPSReiniciarDatos();
    if (gAvisoPerdidaDatos != 2) {
      ReproducirSonido(gConfiguracion.SonidoErrorFatal);
      gAvisoPerdidaDatos = 2;
    }
  }
}

void ReiniciarTemporizador(CDlgBase* p) {
  p->PararTemporizador();
  p->FijarIntervaloRefresco(500);
  gEnlaceEnTransicion = 0;
}

// Button actions, each with the screen as context.

void CancelarBarra(void* contexto, int) { Pantalla(contexto)->OnCancel(); }
void AceptarBarra(void* contexto, int) { Pantalla(contexto)->OnOK(); }

void AbrirEstadoGPSBarra(void* contexto, int) { MostrarEstadoGPS(Pantalla(contexto)); }

void ReiniciarRadioBarra(void* contexto, int) {
  CDlgBase* p = Pantalla(contexto);
  p->SuspenderRefresco();
  if (GPSPermiteReiniciarRadio()) {
    if (GPSReiniciarRadio()) MensajeInformacion(ObtenerMensaje(1, 8, 26));
    else MensajeError(ObtenerMensaje(1, 8, 27));
  }
  p->ReanudarRefresco();
}

void MostrarBateriaBarra(void* contexto, int) {
  if (gEnlaceEnTransicion) return;
  CDlgBase* p = Pantalla(contexto);
  p->SuspenderRefresco();
  double valor = 0.0;
  char texto[kLongitudTexto] = "";
  if (GPSPermiteBateria() && GPSBateria(&valor, texto)) MensajeInformacion(texto);
  p->ReanudarRefresco();
}

void ConfigurarReceptorBarra(void* contexto, int) {
  if (gReceptorInterno || gEnlaceEnTransicion || !GPSConectado(0)) return;
  CDlgBase* p = Pantalla(contexto);
  p->SuspenderRefresco();
  char modelo[32] = "";
  GPSModeloReceptor(modelo);
  if (gRolReceptor == 1) {
    if (Modelo(modelo, "TV340") && GPSEstaConfigurado()) GPSConfigurarNtrip(p->m_hWnd);
    else if (ModeloConPantallasPropias(modelo) || Modelo(modelo, "TV340"))
      AbrirPantallaReceptor(GanchosPantallasReceptor().configurarMovil, p);
  } else if (GPSComprobarBaseConfigurada()) {
    AbrirPantallaReceptor(GanchosPantallasReceptor().posicionBase, p);
  }
  p->ReanudarRefresco();
}

void ConfigurarEnlaceBarra(void* contexto, int) {
  if (gReceptorInterno || gEnlaceEnTransicion || !GPSConectado(0)) return;
  char modelo[32] = "";
  GPSModeloReceptor(modelo);
  if (!modelo[0]) return;
  CDlgBase* p = Pantalla(contexto);
  if (ModeloConPantallasPropias(modelo)) {
    GPSMostrarConfiguracion(p->m_hWnd);
    GPSReiniciarDatos();
  } else if (Modelo(modelo, "TV340")) {
    if (GPSEstaConfigurado()) {
      GPSConfigurarNtrip(p->m_hWnd);
    } else {
      p->SuspenderRefresco();
      AbrirPantallaReceptor(GanchosPantallasReceptor().canalesRadio, p);
      p->ReanudarRefresco();
    }
  }
}

void SeleccionarDispositivosBarra(void* contexto, int) {
  CDlgBase* p = Pantalla(contexto);
  GPSSeleccionarDispositivos(p->m_hWnd);
  ReiniciarTemporizador(p);
  p->IniciarTemporizador();
  ActualizarBarraMedicion(p);
}

void ConmutarRolGPS(void* contexto, int) { ConmutarRolBarra(Pantalla(contexto)); }

void TextoEntero(char* texto, std::size_t n, int valor) {
  if (valor) std::snprintf(texto, n, "%d", valor);
  else texto[0] = '\0';
}

enum class Variante { Activa, Pasiva, Antena };

void ConstruirBarraReceptor(CDlgBase* p, Variante v, FuncionMarco rol, FuncionMarco pagina) {
  const bool activa = v == Variante::Activa;
  auto Accion = [&](FuncionMarco fn) { return activa ? fn : nullptr; };
  p->FijarAltoBarraInferior(kAltoBarraReceptor);
  p->AnadirBotonBarra(0, 0, 760, 764, 765, CancelarBarra, p, 0);
  p->AnadirBotonBitmapTextoBarra(kItemSatelites, 51, 0, 851, "", 12, 0, 2, 35, 14, Accion(AbrirEstadoGPSBarra), p,
                                 0);
  p->AnadirBotonBitmapTextoBarra(kItemPdop, 86, 0, 845, "", 12, 0, 2, 35, 14, nullptr, p, 0);
  p->AnadirBotonBarraId(kItemSolucion, 121, 0, BitmapSinSolucion(kSolucionReceptor), nullptr, p, 0);
  const bool receptor = v != Variante::Antena && Conectado(gEstadoEnlaceGPS) && !gReceptorInterno;
  p->AnadirBotonBarraId(kItemReceptor, 156, 0, receptor ? 838 : 835, Accion(ConfigurarReceptorBarra), p, 0);
  p->AnadirBotonBitmapTextoBarra(kItemBateria, 50, 35, 801, "", 12, 2, 18, 14, 30, Accion(MostrarBateriaBarra), p,
                                 0);
  int enlace = 2682;
  if (v != Variante::Pasiva) enlace = BitmapEnlaceFijo(gEstadoEnlaceGPS, v == Variante::Antena);
  p->AnadirBotonBarraId(kItemEnlace, 85, 35, enlace, Accion(SeleccionarDispositivosBarra), p, 0);
  p->AnadirBotonBarraId(kItemCorrecciones, 120, 35, 847, Accion(ConfigurarEnlaceBarra), p, 0);
  if (pagina) p->AnadirBotonBarraId(kItemPagina, 155, 35, 2581, pagina, p, 0);
  else p->AnadirBotonBarraId(kItemVolver, 155, 35, 791, nullptr, p, 0);
  if (activa)
    p->AnadirBotonBarraId(kItemRol, 191, 0, gReceptorInterno ? 843 : IconoRolGPS(gEstadoEnlaceGPS), rol, p, 0);
  else
    p->AnadirBotonBarra(191, 0, 781, 788, 789, AceptarBarra, p, 0);
}

}  // namespace

NivelBateria ClasificarBateria(bool interno, const char* modelo, char letra, double v, TipoBarra barra) {
  using N = NivelBateria;
  if (interno) {
    if (v > 75) return N::Lleno;
    if (barra == TipoBarra::Medicion) {
      if (v >= 50) return N::TresCuartos;
      if (v >= 25) return N::Bajo;
      return N::Vacio;
    }
    if (v > 50) return N::TresCuartos;
    if (v > 25) return N::Bajo;
    return N::Vacio;
  }
  if (Modelo(modelo, "QZ7")) {
    if (v > 11.1) return N::Lleno;
    if (v >= 9.6) return N::TresCuartos;
    if (v >= 8.4) return N::Bajo;
    return N::Vacio;
  }
  const bool interna = letra == 'I';
  if (Modelo(modelo, "TV340")) {
    if (interna) {
      if (v >= 7.175) return N::Lleno;
      if (v >= 6.95) return N::TresCuartos;
      if (v > 6.725) return N::Bajo;
      return N::Vacio;
    }
    if (v >= 13.75) return N::Lleno;
    if (v >= 12.5) return N::TresCuartos;
    if (v > 11.25) return N::Medio;
    return N::Vacio;
  }
  // The point between half and low belongs to low: a supply read exactly
  // there is not empty.
  if (interna) {
    if (v >= 7.8) return N::Lleno;
    if (v >= 7.4) return N::TresCuartos;
    if (v > 6.9) return N::Medio;
    if (v > 6.75) return N::Bajo;
    return N::Vacio;
  }
  if (v >= 11.7) return N::Lleno;
  if (v >= 11.3) return N::TresCuartos;
  if (v > 11.0) return N::Medio;
  if (v > 10.2) return N::Bajo;
  return N::Vacio;
}

int BitmapBateriaReceptor(NivelBateria nivel) {
  switch (nivel) {
    case NivelBateria::Lleno: return 800;
    case NivelBateria::TresCuartos: return 799;
    case NivelBateria::Medio: return 2698;
    case NivelBateria::Bajo: return 798;
    default: return 797;
  }
}

int BitmapBateriaMedicion(NivelBateria nivel) {
  switch (nivel) {
    case NivelBateria::Lleno: return 161;
    case NivelBateria::TresCuartos: return 167;
    case NivelBateria::Medio: return 2699;
    case NivelBateria::Bajo: return 168;
    default: return 721;
  }
}

void NumeroCorto(char* texto, double valor, double maximo, const double* minimo) {
  char completo[64];
  std::snprintf(completo, sizeof completo, "%0.5lf", valor);
  const bool dentro = valor < maximo && (!minimo || valor > *minimo);
  if (dentro) {
    std::memcpy(texto, completo, 5);
    texto[5] = '\0';
    if (texto[4] == '.') texto[4] = '\0';
  } else {
    std::memcpy(texto, completo, 2);
    std::strcpy(texto + 2, "...");
  }
}

int BitmapEnlace(int estado) {
  switch (estado) {
    case 0: return 837;
    case 2: return 803;
    case 4: return BitmapBotonReceptor();
    case 5: return FotogramaEnlaceCable();
    case 1:
    case 3: return FotogramaEnlaceBluetooth();
    default: return 805;
  }
}

int IconoRolGPS(int estado) {
  const bool este = Conectado(estado);
  if (gRolReceptor == 1) {
    const bool otro = Conectado(GPSEstadoEnlaceBase());
    return este ? (otro ? 848 : 849) : (otro ? 850 : 843);
  }
  const bool otro = Conectado(GPSEstadoEnlaceMovil());
  return este ? (otro ? 793 : 794) : (otro ? 795 : 790);
}

int FotogramaEnlaceCable() {
  static const int kCiclo[] = {836, 822, 823, 824, 825, 826, 821, 828, 829, 830, 831, 832, 833, 834, 827};
  constexpr int n = static_cast<int>(sizeof kCiclo / sizeof kCiclo[0]);
  gFotogramaCable = (gFotogramaCable + 1) % n;
  return kCiclo[gFotogramaCable];
}

int FotogramaEnlaceBluetooth() {
  static const int kCiclo[] = {811, 806, 807, 808, 809, 810, 819, 802, 812, 813, 814, 815, 816, 817, 818, 820};
  constexpr int n = static_cast<int>(sizeof kCiclo / sizeof kCiclo[0]);
  gFotogramaBluetooth = (gFotogramaBluetooth + 1) % n;
  return kCiclo[gFotogramaBluetooth];
}

void ReiniciarEstadoBarrasReceptor() {
  gEnlaceEnTransicion = 0;
  gUltimaSolucionDGPS = 0;
  gAvisoPerdidaDatos = 0;
  gFotogramaCable = gFotogramaBluetooth = -1;
}

bool EnlaceTransitorio(int estado) { return estado == 1 || estado == 3 || estado == 5; }

bool SeguirTransicionEnlace(CDlgBase* p, int estado, bool& reanudar) {
  reanudar = false;
  if (EnlaceTransitorio(estado)) {
    if (!gEnlaceEnTransicion) {
      p->PararTemporizador();
      p->FijarIntervaloRefresco(500);
      gEnlaceEnTransicion = 1;
      reanudar = true;
    }
  } else if (gEnlaceEnTransicion) {
    p->PararTemporizador();
    p->FijarIntervaloRefresco(500);
    gEnlaceEnTransicion = 0;
    p->IniciarTemporizador();
    return false;
  }
  return true;
}

void MostrarSatelitesPdop(CDlgBase* p) {
  int usadosGPS = 0, vistosGPS = 0, usadosGLONASS = 0, vistosGLONASS = 0;
  GPSContarSatelites(&usadosGPS, &vistosGPS, &usadosGLONASS, &vistosGLONASS);
  char texto[32];
  TextoEntero(texto, sizeof texto, usadosGPS + usadosGLONASS);
  CambiarItemBarra(p, kItemSatelites, vistosGLONASS ? 857 : 856, texto);
  const double pdop = GPSObtenerPDOP();
  texto[0] = '\0';
  if (pdop != kGPSSinValor && pdop < 99.9) std::snprintf(texto, sizeof texto, "%0.1lf", pdop);
  CambiarItemBarra(p, kItemPdop, 844, texto);
}

int BitmapSolucionReceptor() { return BitmapSolucion(kSolucionReceptor); }

int BitmapSinSolucionReceptor() { return BitmapSinSolucion(kSolucionReceptor); }

void CambiarItemBarra(CDlgBase* p, int id, int bitmap, const char* texto) {
  if (texto) p->FijarBitmapTextoBotonBarra(id, bitmap, texto);
  else p->MostrarBitmapBotonBarra(id, bitmap);
}

int CambiarBotonMenuBarra(CDlgBase* p, int idActual, int normal, int pulsado, int resaltado, const char* texto) {
  if (idActual == normal) return idActual;
  p->CambiarBitmapBoton(normal, pulsado, resaltado, idActual, texto);
  p->RedibujarBoton(normal);
  return normal;
}

void CrearBarraMedicion(CDlgBase* p) {
  p->FijarAltoBarraInferior(kAltoBarraMedicion);
  p->FijarFondoBarraInferior(true);
  p->AnadirBotonBarraId(kItemMedicionSolucion, 2, 1, 171, ReiniciarRadioBarra, p, 0);
  p->AnadirBotonBarraId(kItemMedicionEnlace, 32, 2, 166, ConfigurarEnlaceBarra, p, 0);
  p->AnadirBotonBitmapTextoBarra(kItemMedicionBateria, 62, 2, 797, "", 12, 2, 18, 14, 30, MostrarBateriaBarra, p,
                                 0);
  p->AnadirBotonBarraId(kItemMedicionSatelite, 97, 2, 164, AbrirEstadoGPSBarra, p, 0);
  p->AnadirBotonTextoBarraId(kItemMedicionSatelites, 93, 18, "0", 12, 46, 14, AbrirEstadoGPSBarra, p, 0);
  p->AnadirBotonTextoBarra(128, 2, "Ah", 16, 35, 15, nullptr, p, 0);
  p->AnadirBotonTextoBarraId(kItemMedicionAltura, 128, 17, "-", 12, 35, 15, nullptr, p, 0);
  p->AnadirBotonTextoBarra(163, 2, "Hp", 16, 35, 15, nullptr, p, 0);
  p->AnadirBotonTextoBarraId(kItemMedicionHp, 163, 17, "-", 12, 35, 15, nullptr, p, 0);
  p->AnadirBotonTextoBarra(198, 2, "Vp", 16, 35, 15, nullptr, p, 0);
  p->AnadirBotonTextoBarraId(kItemMedicionVp, 198, 17, "-", 12, 35, 15, nullptr, p, 0);
}

void ActualizarBarraMedicion(CDlgBase* p) {
  CambiarItemBarra(p, kItemMedicionSolucion, BitmapSolucion(kSolucionMedicion), nullptr);

  const bool conectado = GPSConectado(0) != 0;
  if (!conectado) GPSReiniciarDatos();

  const bool configurado = GPSEstaConfigurado() != 0;
  int enlace;
  if (gReceptorInterno) {
    enlace = 2690;
  } else if (conectado) {
    const bool recientes = CorreccionesRecientes();
    if (configurado) enlace = recientes ? 2521 : 2520;
    else enlace = (gRolReceptor != 1 || recientes) ? 165 : 166;
  } else {
    enlace = configurado ? 2691 : 2690;
  }
  CambiarItemBarra(p, kItemMedicionEnlace, enlace, nullptr);

  double valor = 0.0;
  char textoBateria[kLongitudTexto] = "", modelo[32] = "";
  if (GPSPermiteBateria() && LeerBateria(valor, textoBateria, modelo)) {
    const NivelBateria n = ClasificarBateria(gReceptorInterno != 0, modelo, textoBateria[0], valor, TipoBarra::Medicion);
    const char letra[2] = {gReceptorInterno ? '\0' : textoBateria[0], '\0'};
    CambiarItemBarra(p, kItemMedicionBateria, BitmapBateriaMedicion(n), letra);
  } else {
    CambiarItemBarra(p, kItemMedicionBateria, 797, "");
  }

  int usadosGPS = 0, vistosGPS = 0, usadosGLONASS = 0, vistosGLONASS = 0;
  GPSContarSatelites(&usadosGPS, &vistosGPS, &usadosGLONASS, &vistosGLONASS);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%d", usadosGPS + usadosGLONASS);
  p->FijarTextoBotonBarra(kItemMedicionSatelites, texto);
  CambiarItemBarra(p, kItemMedicionSatelite, vistosGLONASS ? 2557 : 164, nullptr);

  const double minimoAltura = -10000.0;
  NumeroCorto(texto, gAlturaAntena, 100000.0, &minimoAltura);
  p->FijarTextoBotonBarra(kItemMedicionAltura, texto);

  double hp = 0.0, vp = 0.0;
  const bool precisiones = !gReceptorInterno && conectado && GPSPrecisiones(&hp, &vp) && hp > 0 && vp > 0 &&
                           hp != kGPSSinValor && vp != kGPSSinValor;
  if (precisiones) {
    NumeroCorto(texto, hp, 100000.0, nullptr);
    p->FijarTextoBotonBarra(kItemMedicionHp, texto);
    NumeroCorto(texto, vp, 100000.0, nullptr);
    p->FijarTextoBotonBarra(kItemMedicionVp, texto);
  } else {
    p->FijarTextoBotonBarra(kItemMedicionHp, "-");
    p->FijarTextoBotonBarra(kItemMedicionVp, "-");
  }

  RevisarPerdidaDatos();
}

void CrearBarraReceptor(CDlgBase* p, FuncionMarco rol) {
  ConstruirBarraReceptor(p, Variante::Activa, rol ? rol : ConmutarRolGPS, nullptr);
}

void CrearBarraReceptorPasiva(CDlgBase* p) { ConstruirBarraReceptor(p, Variante::Pasiva, nullptr, nullptr); }

void CrearBarraAntena(CDlgBase* p, FuncionMarco pagina) {
  ConstruirBarraReceptor(p, Variante::Antena, nullptr, pagina);
}

bool ConmutarRolBarra(CDlgBase* p) {
  if (gReceptorInterno) return false;
  ReiniciarTemporizador(p);
  gRolReceptor = gRolReceptor == 1 ? 0 : 1;
  GPSSeleccionarRol(gRolReceptor);
  p->IniciarTemporizador();
  ActualizarBarraMedicion(p);
  return true;
}

void ActualizarBarraReceptor(CDlgBase* p, CambioBotonesReceptor botones, bool soloCambios) {
  const int estado = EstadoRolActual();

  bool reanudar = false;
  if (!SeguirTransicionEnlace(p, estado, reanudar)) return;

  const bool conectado = Conectado(estado);
  const bool movil = gRolReceptor == 1;
  if (botones) botones(p, estado, conectado);

  CambiarItemBarra(p, kItemRol, gReceptorInterno ? 843 : IconoRolGPS(estado), nullptr);
  if (!soloCambios || estado != gEstadoEnlaceGPS || EnlaceTransitorio(estado))
    CambiarItemBarra(p, kItemEnlace, BitmapEnlace(estado), nullptr);
  gEstadoEnlaceGPS = estado;

  if (conectado) {
    const bool ok = GPSConectado(0) != 0;
    if (!ok) GPSReiniciarDatos();
    if (ok) {
      MostrarSatelitesPdop(p);
    } else {
      CambiarItemBarra(p, kItemSatelites, 856, "");
      CambiarItemBarra(p, kItemPdop, 844, "");
    }

    bool bateria = false;
    if (ok) {
      double valor = 0.0;
      char textoBateria[kLongitudTexto] = "", modelo[32] = "";
      if (LeerBateria(valor, textoBateria, modelo)) {
        bateria = true;
        const char letra[2] = {gReceptorInterno ? '\0' : textoBateria[0], '\0'};
        const NivelBateria n = ClasificarBateria(gReceptorInterno != 0, modelo, textoBateria[0], valor);
        CambiarItemBarra(p, kItemBateria, BitmapBateriaReceptor(n), letra);
      }
    }
    if (!bateria) CambiarItemBarra(p, kItemBateria, 801, "");

    CambiarItemBarra(p, kItemSolucion, ok ? BitmapSolucionReceptor() : BitmapSinSolucionReceptor(), nullptr);

    const bool configurado = GPSEstaConfigurado() != 0;
    int correcciones;
    if (gReceptorInterno) {
      correcciones = 847;
    } else if (ok && bateria) {
      const bool recientes = CorreccionesRecientes();
      if (configurado) correcciones = recientes ? 2518 : 2517;
      else correcciones = (!movil || recientes) ? 846 : 2516;
    } else {
      correcciones = configurado ? 2519 : 847;
    }
    CambiarItemBarra(p, kItemCorrecciones, correcciones, nullptr);
    CambiarItemBarra(p, kItemReceptor, gReceptorInterno ? 835 : 838, nullptr);
  } else {
    CambiarItemBarra(p, kItemSatelites, 851, "");
    CambiarItemBarra(p, kItemPdop, 845, "");
    CambiarItemBarra(p, kItemBateria, 801, "");
    CambiarItemBarra(p, kItemSolucion, BitmapSinSolucion(kSolucionReceptor), nullptr);
    CambiarItemBarra(p, kItemReceptor, 835, nullptr);
    CambiarItemBarra(p, kItemCorrecciones, 847, nullptr);
  }

  if (reanudar) p->IniciarTemporizador();
}
