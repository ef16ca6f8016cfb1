/*
 * Builds, splits and reads the code texts that tie a point to a longitudinal profile.
 * TextosDePerfil makes the marks from the settings and the file's name, LeerEstadoPerfil uses them
 * to find whether the profile has begun or is closed, and CodigoPuntoPerfil combines that state
 * with a typed list into the code to store. The state is a snapshot: the caller has to update it
 * or read it again once points change.
 */
#include "survey/continuous/profile_codes.h"

#include "platform/core/fields.h"
#include "platform/core/text.h"
#include "project/code_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"

namespace {

std::string Formato(int grupo, int indice, const char* valor) {
  char b[256];
  FormatearMensaje(b, sizeof b, ObtenerMensaje(0, grupo, indice), {valor});
  return b;
}

}  // namespace

TextosPerfil TextosDePerfil(const char* rutaPerfil) {
  TextosPerfil t;
  t.reservado = gConfiguracion.codReservLon;
  t.inicio = Formato(10, 52, gConfiguracion.codReservLon);
  t.fin = Formato(10, 53, gConfiguracion.codReservLon);
  char b[512];
  plat::CopyBounded(b, sizeof b, rutaPerfil ? rutaPerfil : "");
  // Worked in place on one buffer: the path is cut to its file name, then the extension goes, so a
  // file P1.lon gives P1.
  NombreDeRuta(b, b);
  QuitarExtension(b);
  t.nombre = b;
  return t;
}

std::string PrimerCodigoSinSufijo(const char* codigo) {
  const std::vector<std::string> c = CodigosRecortados(codigo);
  char b[kLongitudCodigo];
  plat::CopyBounded(b, sizeof b, c.empty() ? std::string() : c[0]);
  QuitarSufijoCodigo(b);
  RecortarCodigo(b);
  return b;
}

std::vector<std::string> CodigosRecortados(const char* codigo) {
  std::vector<std::string> campos;
  for (const std::string& c : plat::SplitFields(codigo ? codigo : "", ",\n")) campos.push_back(CodigoRecortado(c));
  return campos;
}

EstadoPerfil LeerEstadoPerfil(const ListaPuntos& puntos, const char* rutaPerfil) {
  EstadoPerfil e;
  if (puntos.Numero() == 0) return e;
  const TextosPerfil t = TextosDePerfil(rutaPerfil);
  ListaPuntos perfil;
  CVectorBloques<int> posiciones;
  AgruparPerfilPorCodigo(perfil, e.pk, puntos, rutaPerfil, &posiciones);
  if (perfil.Numero() == 0) return e;
  e.inicioPendiente = false;
  e.ultimo = posiciones.Elemento(posiciones.Numero() - 1);
  const std::vector<std::string> ultimo = CodigosRecortados(perfil.Elemento(perfil.Numero() - 1).Codigo);
  e.cerrado = !ultimo.empty() && plat::EqualsNoCase(ultimo[0], t.fin);
  // Another profile begun after this one's start has closed it.
  for (int i = posiciones.Elemento(0) + 1; i < puntos.Numero() && !e.cerrado; ++i) {
    const std::vector<std::string> campos = CodigosRecortados(puntos.Elemento(i).Codigo);
    // With "LON I,P1", "LON", "LON I,P2" in the points, P1 counts as closed although it has no
    // "LON F". A repeated start with the same name does not close it.
    if (campos.size() >= 2 && plat::EqualsNoCase(campos[0], t.inicio) &&
        !plat::EqualsNoCase(campos[1], t.nombre))
      e.cerrado = true;
  }
  return e;
}

int CodigoPuntoPerfil(char* salida, std::size_t tamano, const char* lista, const EstadoPerfil& estado,
                      const TextosPerfil& t, bool& abre) {
  abre = false;
  // Tested before the typed list is looked at, so a closed profile refuses ordinary codes as well.
  if (!estado.inicioPendiente && estado.cerrado) {
    MensajeError(ObtenerMensaje(0, 10, 41));
    return 0;
  }
  char tecleada[kLongitudCodigo];
  plat::CopyBounded(tecleada, sizeof tecleada, lista ? lista : "");
  RecortarCodigo(tecleada);
  const std::vector<std::string> campos = CodigosRecortados(tecleada);
  const std::size_t n = campos.size();
  if (n == 0 || !plat::EqualsNoCase(PrimerCodigoSinSufijo(tecleada), t.reservado)) {
    plat::CopyBounded(salida, tamano, tecleada);
    return 1;
  }
  // A third code would have no place in the profile file nor in the marks.
  if (n > 2) {
    MensajeError(ObtenerMensaje(0, 10, 63));
    return 0;
  }
  std::string codigo = t.reservado;
  if (estado.inicioPendiente) {
    // With the name P1, a typed "LON,ARBOL" is stored as "LON I,P1,ARBOL" for the first point and
    // as "LON,ARBOL" after it. The state is not changed here: the caller does that once the point
    // is stored.
    codigo = t.inicio + "," + t.nombre;
    abre = true;
  }
  if (n == 2) codigo += "," + campos[1];
  plat::CopyBounded(salida, tamano, codigo);
  return 1;
}
