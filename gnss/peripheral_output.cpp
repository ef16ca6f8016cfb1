#include "gnss/peripheral_output.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/files.h"
#include "platform/devices/serial_port.h"
#include "shell/message_boxes.h"
#include "shell/program_folders.h"
#include "shell/settings_record.h"

int gModoSalidaPeriferico = 0;

namespace {

plat::devices::SerialPort gPuerto;

// The request line being read: bytes append, the position wraps after 255
// so an endless line keeps only its tail.
constexpr int kBufferPeticion = 260;
char gPeticion[kBufferPeticion];
int gPosicionPeticion = 0;

void ErrorPuerto(long codigo) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "Error Puerto Perif\xE9rico: %ld", codigo);
  MensajeError(texto);
}

void Escribir(const char* datos, std::size_t n) {
  if (!gPuerto.IsOpen() || n == 0) return;
  DWORD escritos = 0;
  gPuerto.Write(datos, static_cast<DWORD>(n), &escritos);
}

}  // namespace

int FormatoSalidaPeriferico() {
  static constexpr struct {
    const char* fichero;
    int formato;
  } kMarcas[] = {{"ostrelva.txt", kSalidaTabulada}, {"forcipula.txt", kSalidaLLQ}, {"ostrelva_2.txt", kSalidaGGA}};
  for (const auto& m : kMarcas) {
    if (FILE* f = plat::FOpen(std::string(gCarpetaAplicacion) + m.fichero, "rb")) {
      std::fclose(f);
      gModoSalidaPeriferico = m.formato;
      return m.formato;
    }
  }
  return 0;
}

void AbrirPuertoPeriferico() {
  CerrarPuertoPeriferico();
  char nombre[32];
  std::snprintf(nombre, sizeof nombre, "COM%d:", gConfiguracion.GpsPuertoLibretaBT);
  bool abierto = gPuerto.Open(nombre);
  if (!abierto) {
    nombre[std::strlen(nombre) - 1] = '\0';
    abierto = gPuerto.Open(nombre);
  }
  if (!abierto) {
    ErrorPuerto(errno);
    return;
  }
  plat::devices::SerialLine linea;
  linea.baud = 115200;
  // Only what already waits is ever read, so a read never holds the screen.
  plat::devices::SerialTimeouts esperas;
  esperas.readInterval = plat::devices::kReadAtOnce;
  gPuerto.SetTimeouts(esperas);
  if (!gPuerto.SetLine(linea)) {
    long codigo = errno;
    // A half-set port is of no use to anyone; the receiver's link stays.
    gPuerto.Close();
    ErrorPuerto(codigo);
    return;
  }
  // Lines a device may not have (a Bluetooth link): best effort.
  gPuerto.SetDtr(false);
  gPuerto.SetRts(false);
  gPosicionPeticion = 0;
}

void CerrarPuertoPeriferico() { gPuerto.Close(); }

bool PuertoPerifericoAbierto() { return gPuerto.IsOpen(); }

plat::devices::SerialPort& PuertoPeriferico() { return gPuerto; }

void SumaControlNMEA(char* salida, const char* sentencia) {
  unsigned suma = 0;
  const char* p = sentencia;
  if (*p == '$') ++p;
  for (; *p; ++p) suma ^= static_cast<unsigned char>(*p);
  std::snprintf(salida, 4, "*%02X", suma & 0xFF);
}

void FechaTabulada(const SYSTEMTIME& t, char* texto) {
  std::snprintf(texto, 8, "%02d%02d%02d", t.wDay % 100, t.wMonth % 100, t.wYear % 100);
}

void FechaLLQ(const SYSTEMTIME& t, char* texto) {
  std::snprintf(texto, 8, "%02d%02d%02d", t.wMonth % 100, t.wDay % 100, t.wYear % 100);
}

void EnviarPosicionTabulada(const char* hora, double latitud, double longitud, double altura, double x, double y,
                            double z, int satelites, int tipoSolucion, const char* textoSolucion, double hp,
                            double vp) {
  if (!gPuerto.IsOpen()) return;
  int esperando = std::min(gPuerto.Waiting(), 256);
  if (esperando <= 0) return;
  char leidos[256];
  DWORD n = 0;
  if (!gPuerto.Read(leidos, static_cast<DWORD>(esperando), &n)) return;
  bool peticion = false;
  for (DWORD i = 0; i < n; ++i) {
    gPeticion[gPosicionPeticion] = leidos[i];
    if (leidos[i] == '\n') {
      gPeticion[gPosicionPeticion + 1] = '\0';
      if (std::strcmp(gPeticion, "$\r\n") == 0) peticion = true;
      gPosicionPeticion = 0;
    } else if (++gPosicionPeticion > 255) {
      gPosicionPeticion = 0;
    }
  }
  if (!peticion) return;
  SYSTEMTIME t;
  GetSystemTime(&t);
  char fecha[8];
  FechaTabulada(t, fecha);
  char linea[512];
  int largo = std::snprintf(linea, sizeof linea,
                            "%s\t%s\t%0.7lf\t%0.7lf\t%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\t%d\t%d\t%s\t%0.3lf\t%0.3lf\r\n",
                            fecha, hora, latitud, longitud, altura, x, y, z, satelites, tipoSolucion, textoSolucion,
                            hp, vp);
  Escribir(linea, static_cast<std::size_t>(std::clamp(largo, 0, static_cast<int>(sizeof linea) - 1)));
}

void EnviarPosicionLLQ(const char* hora, double x, double y, double z, int tipoSolucion, int satelites, double hp) {
  SYSTEMTIME t;
  GetSystemTime(&t);
  char fecha[8];
  FechaLLQ(t, fecha);
  char sentencia[400];
  std::snprintf(sentencia, sizeof sentencia - 8, "$GPLLQ,%s,%s,%0.3lf,M,%0.3lf,M,%d,%d,%0.3lf,%0.3lf,M", hora, fecha,
                x, y, tipoSolucion, satelites, hp, z);
  char suma[4];
  SumaControlNMEA(suma, sentencia);
  std::strcat(sentencia, suma);
  std::strcat(sentencia, "\r\n");
  Escribir(sentencia, std::strlen(sentencia));
}

void ReenviarSentenciaPeriferico(WPARAM wParam, LPARAM lParam) {
  char* copia = reinterpret_cast<char*>(lParam);
  if (wParam != 0 || !copia) return;
  if (FormatoSalidaPeriferico() == kSalidaGGA && copia[0] && std::strstr(copia, "GGA")) {
    // The driver's copies end in CR alone; a consumer needs CR LF.
    std::string linea(copia);
    while (!linea.empty() && (linea.back() == '\r' || linea.back() == '\n')) linea.pop_back();
    linea += "\r\n";
    Escribir(linea.data(), linea.size());
  }
  std::free(copia);
}

void AperturaPeriferico::Iniciar() {
  Detener();
  trabajador_ = std::make_unique<plat::Worker>();
  trabajador_->Start([](plat::Worker& w) {
    for (int i = 0; i < 20; ++i)
      if (!w.SleepFor(100)) return;
    AbrirPuertoPeriferico();
  });
}

void AperturaPeriferico::Detener() {
  if (!trabajador_) return;
  trabajador_->RequestStop();
  trabajador_->Join();
  trabajador_.reset();
}
