#pragma once
// The four message boxes through which screens speak to the user, and small
// text utilities. Texts are Windows-1252 (mostly catalogue texts).
#include <cstddef>

#include "platform/core/msgbox.h"

// Caption of every box the program shows.
const char* TituloAplicacion();

// Yes/No question; true only for Yes.
bool PreguntaSiNo(const char* texto);
void MensajeError(const char* texto);
void MensajeAviso(const char* texto);
void MensajeInformacion(const char* texto);

// Local time as day, month, hour and minute ("%02d%02d%02d%02d"); the buffer
// holds at least kLongitudMarcaFechaHora characters.
inline constexpr std::size_t kLongitudMarcaFechaHora = 16;
void MarcaFechaHora(char* texto);

void Pitido(unsigned int tipo);
