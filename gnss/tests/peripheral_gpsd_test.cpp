// The position output read by a real consumer: gpsd, started on its own
// pseudo-terminal joined back to back with the peripheral port's, decodes
// the forwarded GGA sentences of a real receiver log into the positions
// gpsd itself decoded from that log, and relays the "$GPLLQ" sentences,
// which it does only for right framing and checksums.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "gnss/peripheral_output.h"
#include "gnss/tests/gnss_fixture.h"
#include "platform/devices/serial_names.h"
#include "platform/testing/test_data.h"
#include "shell/program_folders.h"

namespace {

// Two pseudo-terminals whose masters copy A's output into B.
class PuentePty {
 public:
  PuentePty() {
    for (int* m : {&a_, &b_}) {
      *m = posix_openpt(O_RDWR | O_NOCTTY);
      grantpt(*m);
      unlockpt(*m);
    }
    hilo_ = std::thread([this] {
      char buf[512];
      while (!fin_) {
        pollfd p{a_, POLLIN, 0};
        if (poll(&p, 1, 50) > 0 && (p.revents & POLLIN)) {
          ssize_t n = read(a_, buf, sizeof buf);
          if (n > 0 && write(b_, buf, static_cast<size_t>(n)) < 0) break;
        }
      }
    });
  }
  ~PuentePty() {
    fin_ = true;
    hilo_.join();
    close(a_);
    close(b_);
  }
  std::string A() const { return ptsname(a_); }
  std::string B() const { return ptsname(b_); }

 private:
  int a_ = -1, b_ = -1;
  std::atomic<bool> fin_{false};
  std::thread hilo_;
};

// A gpsd of the test's own, stopped by its process id.
class Gpsd {
 public:
  Gpsd(const std::string& dispositivo, int puerto) {
    pid_ = fork();
    if (pid_ == 0) {
      const std::string p = std::to_string(puerto);
      execlp("gpsd", "gpsd", "-N", "-n", "-b", "-S", p.c_str(), dispositivo.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Gpsd() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  pid_t pid_ = -1;
};

// A client of gpsd's loopback port with one ?WATCH.
class Cliente {
 public:
  Cliente(int puerto, const std::string& vigilar) {
    for (int i = 0; i < 100 && fd_ < 0; ++i) {
      int s = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_port = htons(static_cast<uint16_t>(puerto));
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        fd_ = s;
      } else {
        close(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    if (fd_ >= 0 && send(fd_, vigilar.data(), vigilar.size(), 0) < 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~Cliente() {
    if (fd_ >= 0) close(fd_);
  }
  bool Conectado() const { return fd_ >= 0; }
  // Reads until the text holds what is looked for, or 10 s pass.
  bool Esperar(const std::function<bool(const std::string&)>& hecho) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char buf[4096];
    while (!hecho(texto_) && std::chrono::steady_clock::now() < limite) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 100) > 0) {
        ssize_t n = recv(fd_, buf, sizeof buf, 0);
        if (n <= 0) return false;
        texto_.append(buf, static_cast<size_t>(n));
      }
    }
    return hecho(texto_);
  }
  const std::string& Texto() const { return texto_; }

 private:
  int fd_ = -1;
  std::string texto_;
};

// "lat":..,"lon":.. of each TPV report in a text, in order.
std::vector<std::string> Posiciones(const std::string& texto) {
  std::vector<std::string> r;
  for (std::size_t i = texto.find("\"class\":\"TPV\""); i != std::string::npos;
       i = texto.find("\"class\":\"TPV\"", i + 1)) {
    std::size_t a = texto.find("\"lat\":", i), fin = texto.find('\n', i);
    if (a == std::string::npos || a > fin) continue;
    std::size_t b = texto.find(",\"alt", a);
    if (b != std::string::npos && b < fin) r.push_back(texto.substr(a, b - a));
  }
  return r;
}

char* Copia(const std::string& s) {
  char* c = static_cast<char*>(std::malloc(s.size() + 1));
  std::memcpy(c, s.c_str(), s.size() + 1);
  return c;
}

class SalidaGpsd : public GnssTest {
 protected:
  void TearDown() override {
    CerrarPuertoPeriferico();
    plat::devices::UnmapSerialPort("COM7");
    gModoSalidaPeriferico = 0;
    GnssTest::TearDown();
  }
};

TEST_F(SalidaGpsd, GpsdDecodesTheForwardedPositionsAndRelaysTheLlq) {
  PuentePty puente;
  const int puerto = 20000 + static_cast<int>(getpid() % 20000);
  Gpsd gpsd(puente.B(), puerto);
  Cliente json(puerto, "?WATCH={\"enable\":true,\"json\":true};\n");
  Cliente crudo(puerto, "?WATCH={\"enable\":true,\"raw\":1};\n");
  ASSERT_TRUE(json.Conectado() && crudo.Conectado());
  // Bytes sent before gpsd has set its line up would be flushed.
  ASSERT_TRUE(json.Esperar([](const std::string& t) { return t.find("\"activated\"") != std::string::npos; }))
      << json.Texto();

  gConfiguracion.GpsPuertoLibretaBT = 7;
  plat::devices::MapSerialPort("COM7", puente.A());
  AbrirPuertoPeriferico();
  ASSERT_TRUE(PuertoPerifericoAbierto());
  root_.Write(std::string(gCarpetaAplicacion) + "ostrelva_2.txt", "");

  // The receiver's sentences as the driver hands them over: ending in CR.
  std::ifstream log(plat::testing::TestDataPath("nmea/ublox-zed-f9r.log"), std::ios::binary);
  std::string linea;
  int gga = 0;
  while (gga < 10 && std::getline(log, linea)) {
    if (linea.rfind("$G", 0) != 0) continue;
    if (linea.find("GGA") != std::string::npos) {
      ++gga;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!linea.empty() && linea.back() != '\r') linea += '\r';
    ReenviarSentenciaPeriferico(0, reinterpret_cast<LPARAM>(Copia(linea)));
  }
  std::ifstream chk(plat::testing::TestDataPath("nmea/ublox-zed-f9r.log.chk"), std::ios::binary);
  std::vector<std::string> todas =
      Posiciones(std::string(std::istreambuf_iterator<char>(chk), std::istreambuf_iterator<char>()));
  const std::set<std::string> esperadas(todas.begin(), todas.end());
  ASSERT_FALSE(esperadas.empty());
  ASSERT_TRUE(json.Esperar([](const std::string& t) { return Posiciones(t).size() >= 5; })) << json.Texto();
  // The log's decode reports a fix at the end of its cycle, so it has none
  // for the first sentence alone; every later one is the same.
  std::vector<std::string> vistas = Posiciones(json.Texto());
  for (std::size_t i = 1; i < vistas.size(); ++i) EXPECT_TRUE(esperadas.count(vistas[i])) << vistas[i];

  EnviarPosicionLLQ("231410.00", 396111.123, 4990222.456, 257.4, 8, 12, 0.012);
  ASSERT_TRUE(crudo.Esperar([](const std::string& t) { return t.find("$GPLLQ,231410.00,") != std::string::npos; }))
      << crudo.Texto();
}

}  // namespace
