#pragma once
// A road job's design sections for the slope stake-out, as the job holds
// them: CR LF lines, normalised and indexed by the road code, read back.
//   0  fill: 1.5 x/y slopes from the shoulders (+-5.0) down to +-9.5
//  20  fill, a kerb on the right: the lane edge and the kerb top both at 3.5
//  40  cut: a ditch on the left, the kerb and a cut slope on the right
//  60  one-sided (axis and right only), the code "C" twice on the right
// Axis elevations 100.00, 100.40, 101.00, 101.50.
#include <string>

#include "platform/testing/temp_root.h"
#include "road/normalizacion_transversales.h"
#include "road/transversales.h"

namespace slope_fixture {

inline constexpr const char* kRuta = "\\Msl\\obra\\Transversales\\taludes.tra";

inline std::string Texto() {
  return "   0.000   -9.500   96.900 3\r\n"
         "   0.000   -5.000   99.900 2\r\n"
         "   0.000   -3.500   99.930 1\r\n"
         "   0.000    0.000  100.000 0\r\n"
         "   0.000    3.500   99.930 1\r\n"
         "   0.000    5.000   99.900 2\r\n"
         "   0.000    9.500   96.900 3\r\n"
         "  20.000  -11.000   96.300 3\r\n"
         "  20.000   -5.000  100.300 2\r\n"
         "  20.000   -3.500  100.330 1\r\n"
         "  20.000    0.000  100.400 0\r\n"
         "  20.000    3.500  100.330 1\r\n"
         "  20.000    3.500  100.480 2\r\n"
         "  20.000    5.000  100.480 3\r\n"
         "  20.000   11.000   96.480 4\r\n"
         "  40.000  -12.000  104.400 4\r\n"
         "  40.000   -6.000  100.400 3\r\n"
         "  40.000   -5.000  100.900 2\r\n"
         "  40.000   -3.500  100.930 1\r\n"
         "  40.000    0.000  101.000 0\r\n"
         "  40.000    3.500  100.930 1\r\n"
         "  40.000    3.500  101.080 2\r\n"
         "  40.000    5.000  101.080 3\r\n"
         "  40.000   11.000  105.080 4\r\n"
         "  60.000    0.000  101.500 0\r\n"
         "  60.000    3.500  101.430 1\r\n"
         "  60.000    5.000  101.400 C\r\n"
         "  60.000    6.000  100.900 C\r\n"
         "  60.000   12.000  104.900 T\r\n";
}

// Writes the file, normalises and indexes it as a job's screens do, and
// reads its points into `secciones`; false when any step fails.
inline bool Cargar(const plat::testing::TempRoot& raiz, CTransversales& secciones) {
  raiz.Write(kRuta, Texto());
  OrdenarFicheroTransversales(kRuta);
  CTransversales indice;
  if (indice.CrearIndice(kRuta) != 1 || indice.NumeroTransversales() != 4) return false;
  return secciones.LeerFichero(kRuta) == 29;
}

}  // namespace slope_fixture
