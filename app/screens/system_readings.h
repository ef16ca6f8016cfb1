#pragma once
// Battery and free storage, read the same way by the system information
// screen and by the main screen's minute check.
#include <cstdint>
#include <functional>
#include <string>

// Percentages 0-100, -1 when unknown. Linux has no backup battery: always -1.
struct LecturaBaterias {
  int principal = -1;
  int reserva = -1;
};
LecturaBaterias LeerBaterias();

// Free bytes the program may use in the job folder; false when they cannot
// be read (a removed card).
bool LeerEspacioLibre(std::uint64_t& bytes);
// "1023B", "1KB" up to "1023KB", then whole megabytes "1MB".
std::string TextoEspacioLibre(std::uint64_t bytes);

// Tests stand in for the disk; an empty reader gives the disk back.
using LectorEspacioLibre = std::function<bool(std::uint64_t&)>;
void FijarLectorEspacioLibre(LectorEspacioLibre lector);
