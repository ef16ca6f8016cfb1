#pragma once
// The design elevation at a station and offset (or at the section point of
// a code) from the cross sections, the grade line and the superelevation,
// plus the stake-out's design height offset.
#include "road/elemento_rasante.h"
#include "road/transversales.h"

struct RegistroPeralte;

// The road data a stake-out screen loaded; counts 0 for what it has not.
struct DatosProyectoReplanteo {
  const CTransversales* transversales = nullptr;
  const ElementoRasante* rasante = nullptr;
  int numeroRasante = 0;
  const RegistroPeralte* peraltes = nullptr;
  int numeroPeraltes = 0;
};

// 1 with the elevation; 0 with the two texts filled (or -99999999.0 and no
// texts when neither sections nor a grade line exist).
int CotaProyectoEnPKDesplazamiento(double& cota, TextosTransversal& textos, double desfaseCota, double pk,
                                   double desplazamiento, const DatosProyectoReplanteo& datos);
// The same at the section point that carries the code, on the side given
// (0 left, 1 right, 2 either).
int CotaProyectoEnPKCodigo(double& cota, TextosTransversal& textos, double desfaseCota, double pk, const char* codigo,
                           int lado, const DatosProyectoReplanteo& datos);
