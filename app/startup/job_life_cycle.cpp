#include "app/startup/job_life_cycle.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "geodesy/receiver_job_crs.h"
#include "gnss/receiver_systems.h"
#include "gnss/rover_setup.h"
#include "mapview/vista_mapa.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/job_components_check.h"
#include "project/job_crs.h"
#include "project/job_file.h"
#include "project/storage_cards.h"
#include "project/typed_access.h"
#include "road/normalizacion_transversales.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/path_helpers.h"
#include "shell/program_folders.h"
#include "shell/settings_record.h"

namespace {

DialogosProyecto gDialogos;

// A new job opens the map on its own extent and layers, with no section file chosen.
void OlvidarEstadoMapa() {
  CVistaMapa::BorrarVistaGuardada(1);
  CVistaMapa::BorrarListaCapasGuardada();
  gFicheroTransversalesActual[0] = '\0';
}

constexpr const char* kNombreProducto = "ZupGPS";

// What a failed switch gives back: the four paths, the offsets, the settings
// and, once they were touched, the previous job's prepared systems.
class InstantaneaProyecto {
 public:
  InstantaneaProyecto() : configuracion_(gConfiguracion) {
    std::memcpy(proyecto_, gFicheroProyecto, sizeof proyecto_);
    std::memcpy(carpeta_, gCarpetaProyecto, sizeof carpeta_);
    std::memcpy(gps_, gFicheroGPS, sizeof gps_);
    std::memcpy(resultados_, gFicheroResultados, sizeof resultados_);
    std::memcpy(desplazamientos_, gDesplazamientosProyecto, sizeof desplazamientos_);
    sistemasPreparados_ = gTransformacionGPSPreparada != 0;
  }
  void SistemasTocados() { sistemasTocados_ = true; }
  int Restaurar() {
    std::memcpy(gFicheroProyecto, proyecto_, sizeof proyecto_);
    std::memcpy(gCarpetaProyecto, carpeta_, sizeof carpeta_);
    std::memcpy(gFicheroGPS, gps_, sizeof gps_);
    std::memcpy(gFicheroResultados, resultados_, sizeof resultados_);
    std::memcpy(gDesplazamientosProyecto, desplazamientos_, sizeof desplazamientos_);
    bool cambiada = std::memcmp(&configuracion_, &gConfiguracion, sizeof gConfiguracion) != 0;
    gConfiguracion = configuracion_;
    if (cambiada) GrabarConfiguracion(gConfiguracion);
    if (sistemasTocados_) RestaurarSistemas();
    return 0;
  }

 private:
  // The systems were half prepared for the new job: prepare the previous
  // job's again from its codes (no box: the failure was already reported).
  void RestaurarSistemas() {
    const RegistroConfiguracion& c = configuracion_;
    bool ok = sistemasPreparados_ && FijarSRCGPS(gCarpetaGeodesia, 1, "4326", "GDS_WGE", "", "") == 1 &&
              FijarSRCProyecto(gCarpetaGeodesia, 2, c.UltimoSRCProyectado, c.UltimoTdGeodesico, c.UltimoSRCVertical,
                               c.UltimoTdVertical) == 1 &&
              PrepararTransformacionGPS() == 1;
    if (!ok) {
      gSRCProyectoValido = 0;
      gTransformacionGPSPreparada = 0;
    }
    ComprobarSistemaLocal();
  }

  char proyecto_[kLongitudRutaProyecto], carpeta_[kLongitudRutaProyecto];
  char gps_[kLongitudRutaProyecto], resultados_[kLongitudRutaProyecto];
  double desplazamientos_[3];
  RegistroConfiguracion configuracion_;
  bool sistemasPreparados_ = false;
  bool sistemasTocados_ = false;
};

void Copiar(char* destino, const char* texto) { plat::CopyBounded(destino, kLongitudRutaProyecto, texto ? texto : ""); }

// The longest job path whose own files (the path without its extension
// followed by ".pun", ".res", ".gps") always fit a path of the program.
constexpr std::size_t kLongitudMaximaRuta = kLongitudRutaProyecto - 5;

// A longer path would lose the end of its files' names: refused, with a
// box, before anything is made or switched.
bool RutaAdmisible(const char* ruta) {
  if (std::strlen(ruta) <= kLongitudMaximaRuta) return true;
  char texto[256];
  FormatearMensaje(texto, sizeof texto, ObtenerMensaje(0, 7, 83), {static_cast<int>(kLongitudMaximaRuta)});
  MensajeError(texto);
  return false;
}

// The job path without its extension followed by another one; false (and
// an empty name) when that would not fit.
bool RutaConExtension(char* destino, const char* ruta, const char* extension) {
  char base[kLongitudRutaProyecto];
  Copiar(base, ruta);
  QuitarExtension(base);
  int n = std::snprintf(destino, kLongitudRutaProyecto, "%s%s", base, extension);
  if (n < 0 || static_cast<std::size_t>(n) >= kLongitudRutaProyecto) {
    destino[0] = '\0';
    return false;
  }
  return true;
}

void FijarProyectoActual(const char* ruta) {
  Copiar(gFicheroProyecto, ruta);
  CarpetaDeRuta(gCarpetaProyecto, gFicheroProyecto);
}

void GrabarRutaProyectoRegistro() {
  char clave[kLongitudClaveRegistro];
  ClaveRegistroConfiguracion(clave, kNombreProducto);
  GrabarRutaProyecto(clave, gCarpetaProyecto);
}

// Version below 9 and a job kind other than tunnel.
bool ProyectoAbrible(const char* ruta) {
  if (!ComprobarVersionProyecto(ruta)) return false;
  RegistroProyecto registro;
  int tipo = -1;
  if (!LeerTipoProyecto(registro, tipo, ruta)) return false;
  if (tipo == kProyectoTunel) {
    MensajeError(ObtenerMensaje(0, 7, 6));
    return false;
  }
  return true;
}

// Records the job's points and results files, made empty when missing.
bool RegistrarFicherosNuevos(bool fijarResultados) {
  char puntos[kLongitudRutaProyecto], resultados[kLongitudRutaProyecto];
  RutaConExtension(puntos, gFicheroProyecto, ".pun");
  RutaConExtension(resultados, gFicheroProyecto, ".res");
  if (!ExisteFichero(puntos) && !CrearFicheroVacio(puntos)) {
    MensajeError(ObtenerMensaje(0, 4, 19));
    return false;
  }
  if (!FijarFicheroProyecto(puntos, kComponentePuntos)) return false;
  if (!ExisteFichero(resultados) && !CrearFicheroVacio(resultados)) {
    MensajeError(ObtenerMensaje(0, 7, 10));
    return false;
  }
  if (fijarResultados) Copiar(gFicheroResultados, resultados);
  return FijarFicheroProyecto(resultados, kComponenteResultados) != 0;
}

// Steps shared by opening and choosing, once the job paths are set.
int CompletarApertura(InstantaneaProyecto& anterior) {
  SistemaCoordenadasProyecto sistema;
  IniciarSistemaCoordenadasProyecto(sistema);
  if (!LeerSistemaCoordenadasProyecto(sistema) || !GrabarSistemaCoordenadasProyecto(sistema) ||
      !RevisarComponentesProyecto(gFicheroProyecto))
    return anterior.Restaurar();
  char ruta[kLongitudRutaProyecto];
  int rasante = ObtenerFicheroProyecto(ruta, kComponenteRasante, gFicheroProyecto);
  if (rasante == -1) return anterior.Restaurar();
  if (rasante == 1) RecargarConfiguracion(ruta);
  RutaConExtension(gFicheroGPS, gFicheroProyecto, ".gps");
  int resultados = ObtenerFicheroProyecto(ruta, kComponenteResultados, gFicheroProyecto);
  if (resultados == -1) return anterior.Restaurar();
  Copiar(gFicheroResultados, resultados == 1 ? ruta : "");

  anterior.SistemasTocados();
  if (!PrepararSistemasGPS(sistema.CodigoSRC, sistema.CodigoTransformacion, sistema.CodigoSRCVertical,
                           sistema.CodigoTransformacionVertical))
    return anterior.Restaurar();

  RegistroConfiguracion& c = gConfiguracion;
  plat::CopyBounded(c.UltimoProyecto, sizeof c.UltimoProyecto, gFicheroProyecto);
  plat::CopyBounded(c.UltimoSRCProyectado, sizeof c.UltimoSRCProyectado, sistema.CodigoSRC);
  plat::CopyBounded(c.UltimoTdGeodesico, sizeof c.UltimoTdGeodesico, sistema.CodigoTransformacion);
  plat::CopyBounded(c.UltimoSRCVertical, sizeof c.UltimoSRCVertical, sistema.CodigoSRCVertical);
  plat::CopyBounded(c.UltimoTdVertical, sizeof c.UltimoTdVertical, sistema.CodigoTransformacionVertical);
  GrabarConfiguracion(c);
  OlvidarEstadoMapa();

  CVectorBloques<TextoNombre> secciones;
  ObtenerListaTransversales(secciones);
  for (int i = 0; i < secciones.Numero(); ++i)
    if (secciones[i][0]) OrdenarFicheroTransversales(secciones[i]);

  c.TipoCoordenadas = sistema.SistemaLocal[0] ? 3 : 2;
  c.TipoAltitud = sistema.CodigoSRCVertical[0] ? 2 : 1;
  GrabarConfiguracion(c);
  ComprobarSistemaLocal();
  GrabarRutaProyectoRegistro();
  return 1;
}

}  // namespace

void FijarDialogosProyecto(DialogosProyecto dialogos) { gDialogos = std::move(dialogos); }

bool SelectorFicheroDisponible() { return static_cast<bool>(gDialogos.seleccionarFichero); }

int AbrirProyecto(const char* ruta) {
  // A base reported in another job says nothing about this one.
  ReiniciarPosicionBaseRecibida();
  if (!ruta || !*ruta || !RutaAdmisible(ruta) || !ProyectoAbrible(ruta)) return 0;
  InstantaneaProyecto anterior;
  FijarProyectoActual(ruta);
  return CompletarApertura(anterior);
}

int SeleccionarProyecto() {
  ReiniciarPosicionBaseRecibida();
  char ruta[kLongitudRutaProyecto] = "";
  if (!gDialogos.seleccionarFichero ||
      gDialogos.seleccionarFichero(ruta, ObtenerMensaje(0, 2, 49), "prj", false, "") != 1)
    return 0;
  if (!RutaAdmisible(ruta) || !ProyectoAbrible(ruta)) return 0;
  InstantaneaProyecto anterior;
  FijarProyectoActual(ruta);
  RutaConExtension(gFicheroGPS, gFicheroProyecto, ".gps");
  int bloque = ComprobarLineaSRCProyecto(gFicheroProyecto);
  if (bloque == -1) return anterior.Restaurar();
  if (bloque == 0) {
    anterior.SistemasTocados();
    if (!gDialogos.propiedadesProyecto || !gDialogos.propiedadesProyecto(true)) return anterior.Restaurar();
    if (!RegistrarFicherosNuevos(false)) return anterior.Restaurar();
  }
  return CompletarApertura(anterior);
}

int CrearCarpetaProyecto() {
  ReiniciarPosicionBaseRecibida();
  char inicio[TextoNombre::Capacidad() + 2] = "";
  CVectorBloques<TextoNombre> tarjetas;
  ListarTarjetasAlmacenamiento(tarjetas);
  for (int i = 0; i < tarjetas.Numero(); ++i) {
    std::snprintf(inicio, sizeof inicio, "\\%s\\", static_cast<const char*>(tarjetas[i]));
    if (std::strstr(gConfiguracion.UltimoProyecto, inicio)) break;
  }
  char elegida[kLongitudRutaProyecto] = "";
  if (!gDialogos.seleccionarFichero ||
      gDialogos.seleccionarFichero(elegida, ObtenerMensaje(0, 2, 49), "prj", true, inicio) != 1)
    return 0;

  char carpeta[kLongitudRutaProyecto], nombre[kLongitudRutaProyecto], ruta[kLongitudRutaProyecto];
  Copiar(carpeta, elegida);
  QuitarExtension(carpeta);
  NombreDeRuta(nombre, elegida);
  char larga[2 * kLongitudRutaProyecto];
  std::snprintf(larga, sizeof larga, "%s\\%s", carpeta, nombre);
  if (!RutaAdmisible(larga)) return 0;
  Copiar(ruta, larga);
  // Only a machine with storage cards can put a job on one: a desktop is
  // never asked.
  if (tarjetas.Numero() > 0 && !ComprobarTarjetaAlmacenamiento(carpeta) && !PreguntaSiNo(ObtenerMensaje(0, 4, 101)))
    return 0;
  if (!CreateDirectory(carpeta)) {
    MensajeError(ObtenerMensaje(0, 7, 8));
    return 0;
  }

  InstantaneaProyecto anterior;
  FijarProyectoActual(ruta);
  if (!CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS)) return anterior.Restaurar();
  RutaConExtension(gFicheroGPS, gFicheroProyecto, ".gps");
  anterior.SistemasTocados();
  if (!gDialogos.propiedadesProyecto || !gDialogos.propiedadesProyecto(true)) return anterior.Restaurar();
  if (!RegistrarFicherosNuevos(true)) return anterior.Restaurar();

  plat::CopyBounded(gConfiguracion.UltimoProyecto, sizeof gConfiguracion.UltimoProyecto, gFicheroProyecto);
  GrabarConfiguracion(gConfiguracion);
  OlvidarEstadoMapa();
  GrabarRutaProyectoRegistro();
  MensajeInformacion(ObtenerMensaje(0, 7, 11));
  return 1;
}
