#pragma once
// What the local-systems screen computes, apart from its controls: the
// model of each kind fitted on the pairs, the texts of its parameters in
// field order, the errors row, the labels of the fields, the report's
// captions and the parameters typed by the surveyor.
#include <memory>
#include <string>
#include <vector>

#include "geodesy/localsys/control_point.h"
#include "geodesy/localsys/local_transform.h"

inline constexpr int kCamposParametros = 9;
inline constexpr int kMaximoPares = 500;

// Kinds 0 to 3 have no Z; 7 and 8 fit plane and height apart.
bool TipoPlano(int tipo);
bool TipoCompuesto(int tipo);
// Fields of a kind's parameters (0 for a kind without a model).
int CamposTipo(int tipo);
// Field (0-based) holds an angle, typed and shown in degrees, minutes and
// seconds.
bool CampoAngulo(int tipo, int campo);
// Labels of the kind's fields, angles with their suffix.
std::vector<std::string> EtiquetasCampos(int tipo);

// The kind's model on the pairs, not yet fitted; null for kind 6 or none.
std::unique_ptr<CTransformacionLocal> ModeloSobrePares(int tipo, CListaPuntosControl* pares);
// Parameter texts of a fitted or built model, in field order.
std::vector<std::string> TextosParametros(int tipo, const CTransformacionLocal& modelo);

struct AjusteLocal {
  bool correcto = false;
  int estado = 0;
  std::vector<std::string> textos;   // the kind's fields
  std::vector<std::string> errores;  // the errors row, cell by cell
  std::unique_ptr<CTransformacionLocal> modelo;
};
// Fits the kind on the pairs (the model picks the pairs it can use).
AjusteLocal AjustarSistemaLocal(int tipo, CListaPuntosControl& pares);
// The errors row of a fitted model: mean square errors, then the largest
// residuals with the point's name.
std::vector<std::string> FilaErrores(int tipo, CTransformacionLocal& modelo);
// Headers of the errors row.
std::vector<std::string> CabecerasErrores(int tipo);
// The status line's text for a failed fit, or null to leave it.
const char* TextoEstadoAjuste(int estado);

// Fills the report's captions of a model from the catalogue.
void RellenarTextosSistemaLocal(CTransformacionLocal* modelo, int tipo, void* extra);

// The name of a new pair: the largest whole number among the names plus one.
std::string SiguienteNombrePar(const CListaPuntosControl& pares);

// Reads the typed fields of a kind into its forward parameters. Returns -1
// when all are there and numbers; else the first field that is empty
// (vacio set) or not a number (after its warning).
int LeerParametrosTecleados(int tipo, const std::vector<std::string>& campos, std::vector<double>& parametros,
                            bool& vacio);
