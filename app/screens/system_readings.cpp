#include "app/screens/system_readings.h"

#include <cinttypes>
#include <cstdio>

#include "platform/core/files.h"
#include "platform/core/sysinfo.h"
#include "project/current_job.h"

namespace {

LectorEspacioLibre& Lector() {
  static LectorEspacioLibre lector;
  return lector;
}

int Porcentaje(BYTE valor) { return valor <= 100 ? valor : -1; }

}  // namespace

LecturaBaterias LeerBaterias() {
  LecturaBaterias b;
  SYSTEM_POWER_STATUS_EX estado{};
  if (GetSystemPowerStatusEx(&estado, TRUE)) b.principal = Porcentaje(estado.BatteryLifePercent);
  return b;
}

bool LeerEspacioLibre(std::uint64_t& bytes) {
  if (Lector()) return Lector()(bytes);
  ULARGE_INTEGER libre{};
  if (!GetDiskFreeSpaceEx(gCarpetaProyecto, &libre, nullptr, nullptr)) return false;
  bytes = libre.QuadPart;
  return true;
}

std::string TextoEspacioLibre(std::uint64_t bytes) {
  char texto[32];
  if (bytes <= 1023) std::snprintf(texto, sizeof texto, "%" PRIu64 "B", bytes);
  else if (bytes / 1024 <= 1023) std::snprintf(texto, sizeof texto, "%" PRIu64 "KB", bytes / 1024);
  else std::snprintf(texto, sizeof texto, "%" PRIu64 "MB", bytes / 1048576);
  return texto;
}

void FijarLectorEspacioLibre(LectorEspacioLibre lector) { Lector() = std::move(lector); }
