/*
 * Turns a kind number into what the local-systems screen needs for it: field labels, a model,
 * parameter texts and an errors row. Etiquetas is the base: its row fixes how many fields a kind
 * has and in what order, and the functions that show or read parameters follow it.
 * AjustarSistemaLocal ties the parts together by building the model on the caller's pairs, fitting
 * it and, if that succeeds, filling the texts and errors. No state is kept between calls.
 */
#include "crsui/local_system_fit.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "crsui/editor_fields.h"
#include "geodesy/localsys/angles.h"
#include "geodesy/localsys/plane_models.h"
#include "geodesy/localsys/spatial_models.h"
#include "geodesy/localsys/translation_models.h"
#include "platform/core/text.h"
#include "shell/message_catalogue.h"

namespace {

// The degree sign is the single byte 0xB0, as in Windows-1252. The space after it also ends the
// hex escape, which would take in a following hex digit.
const char kSufijoAngulo[] = " (\xB0 ' '')";

// Catalogue indexes (file 1) of each kind's field labels.
struct Etiqueta {
  int grupo, indice;
};
// The order of a row is a contract: CampoAngulo counts positions in it, and the parameter texts
// and typed values are matched to it by index. A kind without a row gives an empty list and so has
// zero fields.
std::vector<Etiqueta> Etiquetas(int tipo) {
  switch (tipo) {
    case kTraslaciones2D: return {{1, 165}, {1, 166}};
    case kHelmert2D: return {{1, 165}, {1, 166}, {1, 171}, {6, 45}};
    case kHelmert2D1D: return {{1, 165}, {1, 166}, {1, 171}, {6, 45}, {1, 167}};
    case kAfin2D: return {{1, 165}, {1, 166}, {1, 171}, {2, 113}, {1, 227}, {1, 228}};
    case kProyectiva2D: return {{1, 229}, {1, 230}, {1, 231}, {1, 232}, {1, 233}, {1, 234}, {1, 235}, {1, 236}};
    case kTraslaciones3D: return {{1, 165}, {1, 166}, {1, 167}};
    case kHelmert3D:
    case kBursaWolf3D: return {{1, 165}, {1, 166}, {1, 167}, {1, 168}, {1, 169}, {1, 170}, {6, 45}};
    case kHelmert2D1DPendientes:
      return {{1, 165}, {1, 166}, {1, 171}, {6, 45}, {1, 172}, {1, 173}, {1, 167}, {1, 174}, {1, 175}};
    default: return {};
  }
}

void Copiar(char* destino, std::size_t tamano, int fichero, int grupo, int indice) {
  plat::CopyBounded(destino, tamano, ObtenerMensaje(fichero, grupo, indice));
}

std::string Formato(const char* formato, const char* texto) {
  char t[256];
  // A longer result is cut at 255 characters.
  std::snprintf(t, sizeof t, formato, texto);
  return t;
}

}  // namespace

// Relies on the plane kinds having adjoining values; one added outside that run would be treated
// as having a Z.
bool TipoPlano(int tipo) { return tipo >= kTraslaciones2D && tipo <= kProyectiva2D; }
bool TipoCompuesto(int tipo) { return tipo == kHelmert2D1D || tipo == kHelmert2D1DPendientes; }
int CamposTipo(int tipo) { return static_cast<int>(Etiquetas(tipo).size()); }

// Positions are 0-based within the kind's row in Etiquetas, so a change of order there must be
// repeated here. In kAfin2D, for instance, the third and fourth fields are angles.
bool CampoAngulo(int tipo, int campo) {
  switch (tipo) {
    case kHelmert2D:
    case kHelmert2D1D:
    case kHelmert2D1DPendientes: return campo == 2;
    case kAfin2D: return campo == 2 || campo == 3;
    case kHelmert3D:
    case kBursaWolf3D: return campo >= 3 && campo <= 5;
    default: return false;
  }
}

std::vector<std::string> EtiquetasCampos(int tipo) {
  std::vector<std::string> r;
  const std::vector<Etiqueta> e = Etiquetas(tipo);
  for (std::size_t i = 0; i < e.size(); ++i) {
    std::string t = ObtenerMensaje(1, e[i].grupo, e[i].indice);
    if (CampoAngulo(tipo, static_cast<int>(i))) t += kSufijoAngulo;
    r.push_back(t);
  }
  return r;
}

// The models get the caller's own list by pointer, so it should stay alive as long as the model;
// after a fit the screen reads the residuals from that same list.
std::unique_ptr<CTransformacionLocal> ModeloSobrePares(int tipo, CListaPuntosControl* pares) {
  switch (tipo) {
    case kTraslaciones2D: return std::make_unique<CTraslaciones>(pares, kTraslacionPlana);
    case kHelmert2D: return std::make_unique<CHelmert2D>(pares);
    case kAfin2D: return std::make_unique<CAfin2D>(pares);
    case kProyectiva2D: return std::make_unique<CProyectiva2D>(pares);
    case kTraslaciones3D: return std::make_unique<CTraslaciones>(pares, kTraslacionEspacial);
    case kHelmert3D: return std::make_unique<CHelmert3D>(pares);
    case kBursaWolf3D: return std::make_unique<CBursaWolf3D>(pares);
    case kHelmert2D1D: return std::make_unique<CHelmert2D1D>(pares);
    case kHelmert2D1DPendientes: return std::make_unique<CHelmert2D1DPendientes>(pares);
    default: return nullptr;
  }
}

std::vector<std::string> TextosParametros(int tipo, const CTransformacionLocal& modelo) {
  // Zeroed, so a field the model does not write comes out as an empty text. The array of pointers
  // exists because the models take one char pointer for each text.
  char b[kCamposParametros][kLongitudTextoParametro] = {};
  char* t[kCamposParametros];
  for (int i = 0; i < kCamposParametros; ++i) t[i] = b[i];
  // The casts are unchecked: tipo must be the kind modelo was built for.
  switch (tipo) {
    case kTraslaciones2D:
    case kTraslaciones3D: static_cast<const CTraslaciones&>(modelo).TextosParametros(t[0], t[1], t[2]); break;
    case kHelmert2D:
    case kAfin2D:
    case kProyectiva2D: static_cast<const CModeloPlano&>(modelo).TextosVector(t); break;
    case kHelmert3D:
    case kBursaWolf3D:
      static_cast<const CHelmert3D&>(modelo).TextosParametros(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
      break;
    case kHelmert2D1D: static_cast<const CHelmert2D1D&>(modelo).TextosParametros(t); break;
    case kHelmert2D1DPendientes: static_cast<const CHelmert2D1DPendientes&>(modelo).TextosParametros(t); break;
    default: break;
  }
  std::vector<std::string> r;
  // Cuts the result to the kind's own fields: kTraslaciones2D hands over three buffers like its
  // spatial twin, but two texts are returned.
  for (int i = 0; i < CamposTipo(tipo); ++i) r.push_back(b[i]);
  return r;
}

// Must give the same cells in the same order as FilaErrores: three for a plane kind, five for a
// compound one, six for the other spatial kinds.
std::vector<std::string> CabecerasErrores(int tipo) {
  const char* ecm = ObtenerMensaje(1, 7, 200);
  std::vector<std::string> r;
  if (TipoPlano(tipo)) {
    r.push_back(ecm);
  } else {
    if (!TipoCompuesto(tipo)) r.push_back(Formato("%s 3D", ecm));
    r.push_back(Formato("%s H", ecm));
    r.push_back(Formato("%s V", ecm));
  }
  r.push_back(ObtenerMensaje(1, 1, 184));
  r.push_back(ObtenerMensaje(1, 1, 185));
  if (!TipoPlano(tipo)) r.push_back(ObtenerMensaje(1, 1, 186));
  return r;
}

std::vector<std::string> FilaErrores(int tipo, CTransformacionLocal& modelo) {
  auto Valor = [](double v) {
    // An undefined value becomes an empty cell, so it cannot be mistaken for a zero error.
    if (!Definido(v)) return std::string();
    char t[64];
    std::snprintf(t, sizeof t, "%0.3lf", v);
    return std::string(t);
  };
  double e3 = kNoDefinido, eh = kNoDefinido, ev = kNoDefinido;
  modelo.ObtenerErrorMedio(&e3, &eh, &ev);
  std::vector<std::string> r;
  if (TipoPlano(tipo)) {
    r.push_back(Valor(eh));
  } else {
    if (!TipoCompuesto(tipo)) r.push_back(Valor(e3));
    r.push_back(Valor(eh));
    r.push_back(Valor(ev));
  }
  double m[3];
  char n[3][kLongitudNombrePunto + 1] = {};
  modelo.ResiduosMaximos(&m[0], n[0], &m[1], n[1], &m[2], n[2]);
  for (int e = 0; e < (TipoPlano(tipo) ? 2 : 3); ++e) {
    if (!Definido(m[e])) {
      // The empty cell is still added; without it the later residuals would move one column to the
      // left.
      r.emplace_back();
      continue;
    }
    char t[160];
    // A residual of 0.0124 at point 7 reads "0.012", three spaces, the catalogue's word and "7";
    // without a name just the number is shown.
    if (n[e][0]) std::snprintf(t, sizeof t, "%0.3lf   %s %s", m[e], ObtenerMensaje(1, 1, 176), n[e]);
    else std::snprintf(t, sizeof t, "%0.3lf", m[e]);
    r.push_back(t);
  }
  return r;
}

AjusteLocal AjustarSistemaLocal(int tipo, CListaPuntosControl& pares) {
  AjusteLocal a;
  a.modelo = ModeloSobrePares(tipo, &pares);
  // Without a model estado keeps its initial 0, so callers must test modelo before trusting the
  // state.
  if (!a.modelo) return a;
  a.correcto = a.modelo->Ajustar();
  // Read whether or not the fit worked, because it is what explains a failure. The texts and
  // errors stay empty in that case, though modelo is still returned.
  a.estado = a.modelo->EstadoAjuste();
  if (!a.correcto) return a;
  a.textos = TextosParametros(tipo, *a.modelo);
  a.errores = FilaErrores(tipo, *a.modelo);
  return a;
}

// Empty and null differ for the caller: Ajustar in the screen writes an empty text over the old
// status but skips a null one, leaving the line as it was.
const char* TextoEstadoAjuste(int estado) {
  switch (estado) {
    case kEstadoSinFallos: return "";
    case kEstadoPocosPuntosHelmert: return ObtenerMensaje(1, 2, 115);
    case kEstadoSolucionFallida: return ObtenerMensaje(1, 2, 116);
    case kEstadoEscalaNula: return ObtenerMensaje(1, 2, 117);
    case kEstadoEscalaXNula: return ObtenerMensaje(1, 2, 118);
    case kEstadoEscalaYNula: return ObtenerMensaje(1, 2, 119);
    case kEstadoPocosPuntosAfin:
    case kEstadoPocosPuntosEspacial:
    case kEstadoPocosPuntosPendientes: return ObtenerMensaje(1, 2, 120);
    case kEstadoSinPuntosTraslacion: return ObtenerMensaje(1, 2, 123);
    case kEstadoPocosPuntosProyectiva: return ObtenerMensaje(1, 2, 124);
    case kEstadoSinConvergencia: return ObtenerMensaje(1, 2, 125);
    default: return nullptr;
  }
}

// The screen passes this function to AplicarTextos as a callback, which is why it has an unused
// last parameter.
void RellenarTextosSistemaLocal(CTransformacionLocal* m, int tipo, void*) {
  if (!m) return;
  Copiar(m->TituloInforme, sizeof m->TituloInforme, 1, 2, 98);
  Copiar(m->TituloDatosGenerales, sizeof m->TituloDatosGenerales, 1, 2, 99);
  Copiar(m->EtiquetaFichero, sizeof m->EtiquetaFichero, 1, 1, 238);
  Copiar(m->EtiquetaTipo, sizeof m->EtiquetaTipo, 1, 5, 3);
  Copiar(m->EtiquetaFecha, sizeof m->EtiquetaFecha, 1, 2, 100);
  Copiar(m->TituloParametros, sizeof m->TituloParametros, 1, 2, 101);
  Copiar(m->TituloPrecision, sizeof m->TituloPrecision, 1, 2, 102);
  Copiar(m->EtiquetaErrorMedio, sizeof m->EtiquetaErrorMedio, 1, 7, 200);
  Copiar(m->EtiquetaDesviacionTipica, sizeof m->EtiquetaDesviacionTipica, 1, 2, 103);
  Copiar(m->EtiquetaResiduoMaximoX, sizeof m->EtiquetaResiduoMaximoX, 1, 1, 184);
  Copiar(m->EtiquetaResiduoMaximoY, sizeof m->EtiquetaResiduoMaximoY, 1, 1, 185);
  Copiar(m->EtiquetaResiduoMaximoZ, sizeof m->EtiquetaResiduoMaximoZ, 1, 1, 186);
  Copiar(m->EtiquetaPunto, sizeof m->EtiquetaPunto, 1, 1, 176);
  Copiar(m->TituloPuntosControl, sizeof m->TituloPuntosControl, 1, 2, 104);
  Copiar(m->CabeceraUsado, sizeof m->CabeceraUsado, 1, 1, 177);
  Copiar(m->CabeceraControl, sizeof m->CabeceraControl, 1, 2, 105);
  // Indexes 178 to 183 run in the order origin X, Y, Z and destination X, Y, Z, the same ones the
  // screen uses for its columns.
  for (int i = 0; i < 6; ++i) Copiar(m->CabecerasCoordenadas[i], sizeof m->CabecerasCoordenadas[i], 1, 1, 178 + i);
  for (int i = 0; i < 3; ++i) Copiar(m->CabecerasResiduos[i], sizeof m->CabecerasResiduos[i], 1, 8, 172 + i);
  Copiar(m->EtiquetaNumeroPuntos, sizeof m->EtiquetaNumeroPuntos, 1, 2, 106);
  Copiar(m->TextoSi, sizeof m->TextoSi, 1, 2, 78);
  Copiar(m->TextoNo, sizeof m->TextoNo, 1, 2, 79);
  struct Titulo {
    int tipo, indice;
    const char* formato;
  };
  // A kind with no entry here leaves DescripcionTipo untouched.
  static const Titulo kTitulos[] = {{0, 108, "%s (2D)"}, {1, 107, "%s (2D)"},    {4, 108, "%s (3D)"},
                                    {5, 109, "%s (3D)"}, {7, 110, "%s (2D+1D)"}, {8, 111, "%s (2D+1D)"}};
  for (const Titulo& t : kTitulos)
    if (t.tipo == tipo)
      plat::CopyBounded(m->DescripcionTipo, sizeof m->DescripcionTipo,
                        Formato(t.formato, ObtenerMensaje(1, 2, t.indice)));
  // Slots of the parameter rows: similarity, affine, projective, spatial,
  // slopes.
  static const Etiqueta kParametros[kNumeroEtiquetasParametros] = {
      {1, 165}, {1, 166}, {2, 112}, {6, 45},  {2, 113}, {1, 227}, {1, 228}, {1, 229},
      {1, 230}, {1, 231}, {1, 232}, {1, 233}, {1, 234}, {1, 235}, {1, 236}, {1, 167},
      {1, 168}, {1, 169}, {1, 170}, {1, 172}, {1, 173}, {1, 174}, {1, 175}};
  for (int i = 0; i < kNumeroEtiquetasParametros; ++i)
    Copiar(m->EtiquetasParametros[i], sizeof m->EtiquetasParametros[i], 1, kParametros[i].grupo,
           kParametros[i].indice);
}

std::string SiguienteNombrePar(const CListaPuntosControl& pares) {
  long long mayor = 0;
  for (int i = 0; i < pares.Numero(); ++i) {
    // strtol reads leading digits and gives 0 when there are none, so the names "3", "12A" and
    // "P7" count as 3, 12 and 0 and the new name is "13". An empty list gives "1".
    const long v = std::strtol(pares.Elemento(i).Nombre(), nullptr, 10);
    if (v > mayor) mayor = v;
  }
  // Keeps the new name within an int: the highest it can be is 2147483647.
  if (mayor >= INT_MAX) mayor = INT_MAX - 1;
  return std::to_string(mayor + 1);
}

int LeerParametrosTecleados(int tipo, const std::vector<std::string>& campos, std::vector<double>& parametros,
                            bool& vacio) {
  parametros.clear();
  vacio = false;
  for (int i = 0; i < CamposTipo(tipo); ++i) {
    // A list shorter than the kind's fields is read as if the rest were empty, so it stops at the
    // first one absent.
    const std::string texto = i < static_cast<int>(campos.size()) ? campos[i] : std::string();
    if (texto.empty()) {
      vacio = true;
      return i;
    }
    double v = 0;
    if (CampoAngulo(tipo, i)) {
      if (!AnguloDesdeTextoSexagesimal(&v, texto.c_str())) {
        crsui::LeerReal(texto, v);  // the standard warning of a text that is no number
        return i;
      }
    } else if (!crsui::LeerReal(texto, v)) {
      return i;
    }
    // On an early return parametros holds the fields read so far, so use it just when the result
    // is -1.
    parametros.push_back(v);
  }
  return -1;
}
