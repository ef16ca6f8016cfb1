// The rangefinder screen: its lists, what OK stores and the test
// measurement with the delivered driver on a simulated rangefinder.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gnss/driver_binding.h"
#include "gnss/rangefinder_dialog.h"
#include "gnss/serial_line_lists.h"
#include "gnss/tests/option_screens_fixture.h"
#include "platform/devices/serial_names.h"
#include "platform/testing/receiver_sim/peripheral_sims.h"

namespace a = plat::automation;

namespace {

class Distanciometro : public PantallasOpcionesTest {
 protected:
  void SetUp() override {
    PantallasOpcionesTest::SetUp();
    Carpeta("LD_DISTANCIOMETRO");
    plat::CopyBounded(gConfiguracion.DistanciometroMarca, sizeof gConfiguracion.DistanciometroMarca,
                      "distanciometro");
  }
  static void Activo(const char* clave, const char* nombre) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, clave, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, "Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(nombre),
                  static_cast<DWORD>(std::strlen(nombre) + 1));
    RegCloseKey(key);
  }
  // The driver library is no longer mapped.
  static bool Descargado() {
    char ruta[kLongitudRutaDriver];
    RutaDriverDistanciometro(ruta, "DISTANCIOMETRO");
    void* h = dlopen(plat::LibraryFileFor(ruta).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h == nullptr;
  }
  // Opens the screen, runs the steps and cancels.
  void Abrir(a::Script s) {
    CDlgDistanciometro dlg(nullptr);
    s.Do([&] { dlg.EndDialog(IDCANCEL); });
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
};

std::vector<std::string> Com(int desde, int hasta, std::vector<int> salvo = {}) {
  std::vector<std::string> t;
  for (int n = desde; n <= hasta; ++n)
    if (std::find(salvo.begin(), salvo.end(), n) == salvo.end()) t.push_back("COM" + std::to_string(n));
  return t;
}

TEST_F(Distanciometro, WithoutDevicesThePortsAreCom0ToCom50) {
  a::Script s;
  s.Do([&] {
    EXPECT_EQ(Entradas(kIdListaPuerto), Com(0, 50));
    EXPECT_EQ(a::Text(kIdListaPuerto), "COM3");
    EXPECT_EQ(Entradas(CDlgDistanciometro::kIdDriver), std::vector<std::string>{"DISTANCIOMETRO"});
  });
  Abrir(std::move(s));
}

// Listed ports come first with their description; a listed COM10 does not
// hide COM1, and a port named by both the device list and the port table
// is listed once.
TEST_F(Distanciometro, ListedPortsAreComparedByWholeName) {
  Activo("Drivers\\Active\\04", "COM10:");
  Activo("Drivers\\Active\\05", "BSP2:");
  plat::devices::MapSerialPort("COM10", "/dev/ttyUSB9");
  plat::devices::MapSerialPort("COM4", "/dev/rfcomm0");
  gConfiguracion.DistanciometroPuerto = 4;
  a::Script s;
  s.Do([&] {
    std::vector<std::string> e = Entradas(kIdListaPuerto);
    std::vector<std::string> esperadas = {"COM10 ", "BSP2 ", "COM4 /dev/rfcomm0"};
    for (const std::string& c : Com(0, 50, {4, 10})) esperadas.push_back(c);
    EXPECT_EQ(e, esperadas);
    EXPECT_EQ(a::Text(kIdListaPuerto), "COM4 /dev/rfcomm0");
  });
  Abrir(std::move(s));
  plat::devices::UnmapSerialPort("COM10");
  plat::devices::UnmapSerialPort("COM4");
}

// A stored speed that is not listed shows 2400 and OK stores it; the line
// settings and the port go into the settings.
TEST_F(Distanciometro, OkStoresTheScreen) {
  struct Caso {
    int guardada;
    const char* mostrada;
  } casos[] = {{2400, "2400"}, {14400, "2400"}, {1200, "1200"}, {115200, "115200"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guardada);
    gConfiguracion.DistanciometroBaudios = c.guardada;
    CDlgDistanciometro dlg(nullptr);
    a::Script s;
    s.Do([&] { EXPECT_EQ(a::Text(kIdListaBaudios), c.mostrada); });
    s.SelectComboText(kIdListaPuerto, "COM12").SelectCombo(kIdListaBitsDatos, 0).SelectCombo(kIdListaParidad, 2);
    s.SelectCombo(kIdListaBitsParo, 1).SelectCombo(kIdListaHandshake, 1);
    s.Do([&] { dlg.OnOK(); });
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const RegistroConfiguracion g = Guardada();
    EXPECT_EQ(g.DistanciometroBaudios, std::atoi(c.mostrada));
    EXPECT_STREQ(g.DistanciometroMarca, "DISTANCIOMETRO");
    EXPECT_STREQ(g.DistanciometroPrefijoComm, "COM");
    EXPECT_EQ(g.DistanciometroPuerto, 12);
    EXPECT_EQ(g.DistanciometroBitsDatos, 6);
    EXPECT_EQ(g.DistanciometroParidad, 2);
    EXPECT_EQ(g.DistanciometroBitsParo, 2);
    EXPECT_EQ(g.DistanciometroHandShake, 1);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

TEST_F(Distanciometro, APortOfThreeLettersLeavesTheStoredPort) {
  Activo("Drivers\\Active\\06", "BSP:");
  gConfiguracion.DistanciometroPuerto = 7;
  CDlgDistanciometro dlg(nullptr);
  a::Script s;
  s.SelectCombo(kIdListaPuerto, 0).Do([&] { EXPECT_EQ(a::Text(kIdListaPuerto), "BSP "); });
  s.Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(Guardada().DistanciometroPuerto, 7);
}

// The delivered driver measures on the port on screen: a distance, a
// failure reply, and a port another program holds; every time the driver
// is unloaded afterwards and nothing is stored.
TEST_F(Distanciometro, MeasureWithTheValuesOnScreen) {
  plat::testing::SimulatedRangefinder ld("COM6");
  ld.Replies({"0g+00012345\r\n", "0g+E255\r\n"});
  a::Script s;
  s.SelectCombo(kIdListaPuerto, 0).Do([&] { EXPECT_EQ(a::Text(kIdListaPuerto).rfind("COM6 /dev/", 0), 0u); });
  s.Click(CDlgDistanciometro::kIdMedir).AnswerBox(IDOK, "Distancia: 12.345 m");
  s.Do([&] { EXPECT_TRUE(Descargado()); });
  s.Click(CDlgDistanciometro::kIdMedir).AnswerBox(IDOK, M(1, 6, 62));
  s.Do([&] { EXPECT_TRUE(Descargado()); });
  int ocupado = -1;
  s.Do([&] {
    ocupado = ::open(plat::devices::SerialDevicePath("COM6").c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(ocupado, 0);
    ASSERT_EQ(flock(ocupado, LOCK_EX | LOCK_NB), 0);
  });
  s.Click(CDlgDistanciometro::kIdMedir).AnswerBox(IDOK, M(1, 6, 59));
  s.Do([&] {
    EXPECT_TRUE(Descargado());
    ::close(ocupado);
  });
  Abrir(std::move(s));
  EXPECT_EQ(ld.Requests(), 2);
  EXPECT_EQ(Fichero(), "");
  plat::devices::UnmapSerialPort("COM6");
}

TEST_F(Distanciometro, WithoutADriverTheScreenCloses) {
  std::filesystem::remove_all(root_.Real("\\Dvc\\LD_DISTANCIOMETRO"));
  Carpeta("LD_no valido");
  CDlgDistanciometro dlg(nullptr);
  a::Script s;
  s.AnswerBox(IDOK, M(1, 6, 56));
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(Distanciometro, FitsBothOrientationsAndLanguages) {
  CadaPantalla("rangefinder", [] {
    CDlgDistanciometro dlg(nullptr);
    dlg.DoModal();
  });
}

}  // namespace
