/*
 * Turns the points of one longitudinal profile into the records of its file and sets the opening
 * and closing marks in the points. CerrarPerfilEnPuntos groups the profile's points with their
 * record positions, filters them by offset, writes the file and only then lets MarcarPuntosPerfil
 * carry the codes back by position. CerrarPerfilLongitudinal adds the questions and messages
 * around it and saves the points file. DeshacerUltimoPuntoPerfil goes the other way: it takes the
 * last point out of the points file, then its record out of the profile file.
 */
#include "survey/continuous/profile_closing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "gnss/antenna_height_dialog.h"
#include "gnss/geographic_entry.h"
#include "platform/core/text.h"
#include "project/grid_table.h"
#include "project/typed_access.h"
#include "road/proyeccion_eje.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/continuous/profile_codes.h"

namespace {

// The profile file keeps millimetres: records are ordered and matched as
// they read back.
long long Milimetros(double v) { return std::llround(v * 1000.0); }

// False without an axis or when the point does not project onto it. In a closing such a point is
// left out of the file and loses its mark; in an undo the profile file is left alone.
bool Estacion(const EjePerfil& eje, const RegistroPunto& p, double& pk, double& desplazamiento) {
  if (eje.n <= 0 || !eje.registros) return false;
  RegistroEje resultado;
  if (!PKDesplazamientoDePunto(CPunto3D(p.X, p.Y, p.Z), eje.n, eje.registros, resultado, desplazamiento, false,
                               false))
    return false;
  pk = resultado.PK;
  return true;
}

void FijarCodigo(RegistroPunto& p, const std::string& codigo) { plat::CopyBounded(p.Codigo, sizeof p.Codigo, codigo); }

// The records of the points near the axis; the others lose their marks.
std::vector<PuntoPerfil> GenerarRegistros(ListaPuntos& perfil, const EjePerfil& eje, double tolerancia,
                                          const TextosPerfil& t) {
  std::vector<PuntoPerfil> registros;
  for (int i = 0; i < perfil.Numero(); ++i) {
    RegistroPunto& p = perfil.Elemento(i);
    const std::vector<std::string> c = CodigosRecortados(p.Codigo);
    const std::size_t n = c.size();
    // Tells the profile's name from a feature code in second place: with the name P1, "LON I,P1"
    // has the name there and "LON,ARBOL" a feature code.
    const bool segundoEsNombre = n >= 2 && plat::EqualsNoCase(c[1], t.nombre);
    double pk = 0.0, desplazamiento = 0.0;
    // Coordinates are kept to the millimetre, so is the offset: a point on
    // the axis stays with tolerance 0 whatever the axis's direction.
    if (Estacion(eje, p, pk, desplazamiento) && Milimetros(std::fabs(desplazamiento)) <= Milimetros(tolerancia)) {
      PuntoPerfil r;
      r.PK = pk;
      r.Cota = p.Z;
      if (n == 2 && !segundoEsNombre) plat::CopyBounded(r.Codigo, sizeof r.Codigo, c[1]);
      registros.push_back(r);
    } else {
      // Only the feature code is left: "LON I,P1,ARBOL" and "LON,ARBOL" both become "ARBOL", while
      // "LON" or "LON I,P1" becomes empty.
      FijarCodigo(p, n == 3 && segundoEsNombre ? c[2] : n == 2 && !segundoEsNombre ? c[1] : std::string());
    }
  }
  // Stations 12.3451 and 12.3454 are both 12345 mm, so the elevation decides between them. Records
  // equal in both keep the order of the points, as the sort is stable.
  std::stable_sort(registros.begin(), registros.end(), [](const PuntoPerfil& a, const PuntoPerfil& b) {
    const long long pa = Milimetros(a.PK), pb = Milimetros(b.PK);
    return pa < pb || (pa == pb && Milimetros(a.Cota) < Milimetros(b.Cota));
  });
  return registros;
}

// The offset tolerance: a real from 0, or the prompt stays.
class CDlgToleranciaPerfil : public CDlgAlturaAntena {
 public:
  explicit CDlgToleranciaPerfil(CWnd* padre) : CDlgAlturaAntena(padre) { FijarValidacion(false); }
  void OnOK() override {
    if (!ValidarControl(this, kIdValor, kCampoReal, 0.0, -99999999.0)) return;
    CDlgAlturaAntena::OnOK();
  }
};

}  // namespace

// perfil and posiciones must run in parallel: element i of one is the point at the position in
// element i of the other.
bool MarcarPuntosPerfil(ListaPuntos& puntos, const ListaPuntos& perfil, const CVectorBloques<int>& posiciones,
                        const TextosPerfil& t) {
  bool cambiados = false;
  auto Poner = [&](RegistroPunto& p, const std::string& codigo) {
    // An equal code does not count as a change, since the result decides whether the points file
    // is rewritten.
    if (codigo == p.Codigo) return;
    FijarCodigo(p, codigo);
    cambiados = true;
  };
  int primero = -1, ultimo = -1;
  for (int i = 0; i < perfil.Numero(); ++i) {
    const RegistroPunto& q = perfil.Elemento(i);
    RegistroPunto& p = puntos.Elemento(posiciones.Elemento(i));
    if (!plat::EqualsNoCase(PrimerCodigoSinSufijo(q.Codigo), t.reservado)) {
      Poner(p, q.Codigo);
      continue;
    }
    if (primero < 0) {
      primero = posiciones.Elemento(i);
      const std::vector<std::string> c = CodigosRecortados(q.Codigo);
      const std::size_t n = c.size();
      // Rebuilt from whatever form the point had: "LON,ARBOL" becomes "LON I,P1,ARBOL", and "LON
      // I,P1,ARBOL" comes out the same. This gives the profile a start even when its first points
      // were dropped for their offset.
      std::string codigo = t.inicio + "," + t.nombre;
      if (n == 2 && !plat::EqualsNoCase(c[1], t.nombre)) codigo += "," + c[1];
      if (n >= 3) codigo += "," + c[2];
      Poner(p, codigo);
    } else {
      ultimo = posiciones.Elemento(i);
    }
  }
  // With a single marked point ultimo is still -1: that point opens the profile and none closes
  // it. With more, the last one goes from "LON,ARBOL" to "LON F,ARBOL" and those between keep
  // their codes.
  if (ultimo >= 0) {
    RegistroPunto& p = puntos.Elemento(ultimo);
    // Every feature code after the mark stays.
    const std::vector<std::string> c = CodigosRecortados(p.Codigo);
    std::string codigo = t.fin;
    for (std::size_t k = 1; k < c.size(); ++k) codigo += "," + c[k];
    Poner(p, codigo);
  }
  return cambiados;
}

int CerrarPerfilEnPuntos(ListaPuntos& puntos, const char* rutaPerfil, const EjePerfil& eje, double tolerancia,
                         bool& cambiados) {
  cambiados = false;
  const TextosPerfil t = TextosDePerfil(rutaPerfil);
  ListaPuntos perfil;
  CVectorBloques<int> posiciones;
  double pk = 0.0;
  AgruparPerfilPorCodigo(perfil, pk, puntos, rutaPerfil, &posiciones);
  const std::vector<PuntoPerfil> registros = GenerarRegistros(perfil, eje, tolerancia, t);
  // Leaves before puntos is touched: up to here codes have changed only in perfil, so a failed
  // closing can be tried again with the marks intact.
  if (registros.empty() ||
      !GrabarFicheroLongitudinal(rutaPerfil, registros.data(), static_cast<int>(registros.size())))
    return 0;
  cambiados = MarcarPuntosPerfil(puntos, perfil, posiciones, t);
  return 1;
}

void CerrarPerfilLongitudinal(CWnd* padre, const char* rutaPuntos, const char* rutaPerfil, const EjePerfil& eje,
                              int ultimo) {
  ListaPuntos puntos;
  if (!rutaPuntos || !*rutaPuntos || LeerFicheroPuntos(puntos, rutaPuntos) != 1) return;
  if (ultimo < 0 || ultimo >= puntos.Numero()) return;
  const TextosPerfil t = TextosDePerfil(rutaPerfil);
  const std::vector<std::string> c = CodigosRecortados(puntos.Elemento(ultimo).Codigo);
  // There is something to close only when a point follows the start, so a last code of "LON I" or
  // "LON F" leaves without a question.
  if (c.empty() || plat::EqualsNoCase(c[0], t.inicio) || plat::EqualsNoCase(c[0], t.fin)) return;
  if (!PreguntaSiNo(ObtenerMensaje(0, 10, 64))) return;
  CDlgToleranciaPerfil dlg(padre);
  plat::CopyBounded(dlg.Titulo, sizeof dlg.Titulo, ObtenerMensaje(0, 10, 60));
  plat::CopyBounded(dlg.Etiqueta, sizeof dlg.Etiqueta, ObtenerMensaje(0, 10, 61));
  plat::CopyBounded(dlg.Valor, sizeof dlg.Valor, "0.000");
  if (dlg.DoModal() != IDOK) return;
  bool cambiados = false;
  if (!CerrarPerfilEnPuntos(puntos, rutaPerfil, eje, std::atof(dlg.Valor), cambiados)) {
    MensajeError(ObtenerMensaje(0, 10, 62));
    return;
  }
  MensajeInformacion(ObtenerMensaje(0, 4, 74));
  if (cambiados) AvisarGrabacion(GrabarFicheroPuntos(rutaPuntos, puntos), rutaPuntos);
}

int DeshacerUltimoPuntoPerfil(const char* rutaPuntos, const char* rutaPerfil, const EjePerfil& eje) {
  ListaPuntos puntos;
  const TextosPerfil t = TextosDePerfil(rutaPerfil);
  // The suffix is taken off before the comparison, so a point coded "LON I" or "LON F" counts as a
  // profile point too.
  if (!rutaPuntos || LeerFicheroPuntos(puntos, rutaPuntos) != 1 || puntos.Numero() == 0 ||
      !plat::EqualsNoCase(PrimerCodigoSinSufijo(puntos.Elemento(puntos.Numero() - 1).Codigo), t.reservado)) {
    MensajeError(ObtenerMensaje(0, 10, 39));
    return 0;
  }
  // Copied before the removal, since its coordinates are needed below to find its record.
  const RegistroPunto deshecho = puntos.Elemento(puntos.Numero() - 1);
  puntos.Eliminar(puntos.Numero() - 1, 1);
  if (!AvisarGrabacion(GrabarFicheroPuntos(rutaPuntos, puntos), rutaPuntos)) return 0;
  double pk = 0.0, desplazamiento = 0.0;
  CVectorBloques<PuntoPerfil> registros;
  // The point has already left the points file, so from here on the result is 1 even when the
  // profile file has nothing to remove.
  if (!Estacion(eje, deshecho, pk, desplazamiento) || LeerFicheroLongitudinal(registros, rutaPerfil) != 1) return 1;
  std::vector<PuntoPerfil> quedan;
  bool quitado = false;
  for (int i = 0; i < registros.Numero(); ++i) {
    const PuntoPerfil& r = registros.Elemento(i);
    // Only the first match goes; a second record with the same station and elevation stays. A
    // computed station of 12.3451 matches 12.345 in the file.
    if (!quitado && Milimetros(r.PK) == Milimetros(pk) && Milimetros(r.Cota) == Milimetros(deshecho.Z)) {
      quitado = true;
      continue;
    }
    quedan.push_back(r);
  }
  if (!quitado) return 1;
  std::stable_sort(quedan.begin(), quedan.end(), [](const PuntoPerfil& a, const PuntoPerfil& b) {
    const long long pa = Milimetros(a.PK), pb = Milimetros(b.PK);
    return pa < pb || (pa == pb && Milimetros(a.Cota) < Milimetros(b.Cota));
  });
  AvisarGrabacion(GrabarFicheroLongitudinal(rutaPerfil, quedan.data(), static_cast<int>(quedan.size())), rutaPerfil);
  return 1;
}
