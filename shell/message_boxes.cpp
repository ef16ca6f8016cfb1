#include "shell/message_boxes.h"

#include <cstdio>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/sound.h"

namespace {
// A question box takes at most this many characters, as the handheld's did.
constexpr std::size_t kMaximoPregunta = 257;

int Mostrar(const char* texto, UINT tipo) { return MessageBox(nullptr, texto ? texto : "", TituloAplicacion(), tipo); }
}  // namespace

const char* TituloAplicacion() { return "Fieldora"; }

bool PreguntaSiNo(const char* texto) {
  std::string corto = texto ? std::string(texto).substr(0, kMaximoPregunta) : std::string();
  return Mostrar(corto.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void MensajeError(const char* texto) { Mostrar(texto, MB_OK | MB_ICONERROR); }
void MensajeAviso(const char* texto) { Mostrar(texto, MB_OK | MB_ICONWARNING); }
void MensajeInformacion(const char* texto) { Mostrar(texto, MB_OK | MB_ICONINFORMATION); }

void MarcaFechaHora(char* texto) {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  std::snprintf(texto, kLongitudMarcaFechaHora, "%02d%02d%02d%02d", t.wDay % 100, t.wMonth % 100, t.wHour % 100, t.wMinute % 100);
}

void Pitido(unsigned int tipo) { MessageBeep(tipo); }
