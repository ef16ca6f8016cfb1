#include "project/coordinate_labels.h"

#include "platform/core/text.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

void Copiar(char* destino, int grupo, int indice) {
  plat::CopyBounded(destino, kLongitudNombreCoordenada, ObtenerMensaje(1, grupo, indice));
}

void Nombres(char* primera, char* segunda, char* tercera, int grupoXY, int indiceX, int indiceY) {
  if (gConfiguracion.TipoCoordenadas == kTipoCoordenadasLocales) {
    Copiar(primera, 9, 147);
    Copiar(segunda, 9, 148);
    Copiar(tercera, 9, 149);
    return;
  }
  Copiar(primera, grupoXY, indiceX);
  Copiar(segunda, grupoXY, indiceY);
  Copiar(tercera, 9, gConfiguracion.TipoAltitud == kTipoAltitudElipsoidal ? 151 : 150);
}

}  // namespace

int FijarTipoCoordenadas(const char* crs, const char* verticalCrs, const char* localSystem) {
  (void)crs;
  gConfiguracion.TipoCoordenadas = localSystem && *localSystem ? kTipoCoordenadasLocales : kTipoCoordenadasProyectadas;
  gConfiguracion.TipoAltitud = verticalCrs && *verticalCrs ? kTipoAltitudOrtometrica : kTipoAltitudElipsoidal;
  return GrabarConfiguracion(gConfiguracion);
}

void NombresCoordenadas(char* primera, char* segunda, char* tercera) { Nombres(primera, segunda, tercera, 9, 152, 153); }

void NombresCoordenadasGeograficas(char* primera, char* segunda, char* tercera) {
  Nombres(primera, segunda, tercera, 4, 75, 76);
}
