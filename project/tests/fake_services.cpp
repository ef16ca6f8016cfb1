// Stand-ins for the neighbours' services that this subsystem calls, so its
// tests run alone. Each records what it was asked.
#include <cstdio>
#include <string>
#include <vector>

#include "geodesy/job_crs_services.h"
#include "project/tests/fake_services.h"

namespace fakes {
std::vector<std::string> sistemasLegados;
}  // namespace fakes

int SistemaLegadoAEPSG(char* crs, char* transformacion, char* crsVertical, char* transformacionVertical,
                       const char* sistemaLegado, const char* geoideLegado) {
  fakes::sistemasLegados.push_back(std::string(sistemaLegado) + "|" + geoideLegado);
  std::snprintf(crs, 256, "EPSG:%s", sistemaLegado);
  std::snprintf(transformacion, 256, "TD:%s", sistemaLegado);
  std::snprintf(crsVertical, 256, "V:%s", geoideLegado);
  std::snprintf(transformacionVertical, 256, "TDV:%s", geoideLegado);
  return 1;
}

int HayLocalizacionDirecta() { return 0; }
