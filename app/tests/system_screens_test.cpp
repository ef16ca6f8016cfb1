// The system information screen, the minute check's warning and the about
// box, with batteries from a fixture folder and the storage reader replaced.
#include <filesystem>
#include <string>
#include <vector>

#include "app/screens/about_box.h"
#include "app/screens/battery_warning.h"
#include "app/screens/main_screen.h"
#include "app/screens/splash_screen.h"
#include "app/screens/system_info_screen.h"
#include "app/screens/system_readings.h"
#include "app/startup/menu_handlers.h"
#include "app/tests/screen_fixture.h"
#include "gnss/tests/fakes/objeto_gps_prueba.h"
#include "platform/core/library.h"
#include "platform/core/sysinfo.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "shell/message_format.h"

namespace {

namespace a = plat::automation;

class SystemScreens : public PantallaTest {
 protected:
  void SetUp() override {
    PantallaTest::SetUp();
    Trabajo("Presa");
    Bateria("80");
    gMostrarAvisoBateria = 1;
  }
  void TearDown() override {
    FijarLectorEspacioLibre({});
    plat::SetPowerSupplyFolder("/sys/class/power_supply");
    gMostrarAvisoBateria = 1;
    if (modulo_) {
      gEnlaceDriverGPS.Descargar();
      FreeLibrary(modulo_);
    }
    PantallaTest::TearDown();
  }
  // One battery at this capacity; empty: no battery at all.
  void Bateria(const std::string& capacidad) {
    std::filesystem::remove_all(root_.Real("\\power"));
    std::filesystem::create_directories(root_.Real("\\power"));
    if (!capacidad.empty()) {
      root_.Write("\\power\\BAT0\\type", "Battery\n");
      root_.Write("\\power\\BAT0\\capacity", capacidad + "\n");
    }
    plat::SetPowerSupplyFolder(root_.Real("\\power"));
  }
  // Free storage as the reader reports it; a negative value cannot be read.
  static void Libre(long long bytes) {
    FijarLectorEspacioLibre([bytes](std::uint64_t& b) {
      if (bytes < 0) return false;
      b = static_cast<std::uint64_t>(bytes);
      return true;
    });
  }
  // The test receiver driver, bound; connected when asked.
  ControlGPSPrueba* Driver(bool conectado) {
    std::filesystem::create_directories(root_.Real("\\Dvc\\GPS_PRUEBA"));
    if (!modulo_) modulo_ = LoadLibrary("GPS_PRUEBA.dll");
    auto fn = reinterpret_cast<FnControlGPSPrueba>(GetProcAddress(modulo_, kControlGPSPrueba));
    if (!fn) return nullptr;
    ControlGPSPrueba* c = fn();
    *c = ControlGPSPrueba{};
    c->abrirResultado = 1;
    char ruta[kLongitudRutaDriver];
    EXPECT_EQ(RutaDriverGPS(ruta, "PRUEBA"), 1);
    EXPECT_EQ(GPSCargarDriver(ruta), 1);
    gEstadoEnlaceGPS = conectado ? 2 : 3;
    return c;
  }
  // Runs the minute check; what showed: the warning's two lines, or
  // nothing (a bare screen opened afterwards takes the script's steps).
  struct Visto {
    int plantilla = 0;
    std::string bateria, almacen;
  };
  static Visto Comprobar() {
    Visto v;
    a::Script s;
    s.Do([&] {
      v.plantilla = plat::ui::DialogTemplateId(a::ActiveDialog());
      if (v.plantilla == CDlgAvisoBateria::kPlantilla) {
        v.bateria = a::Text(CDlgAvisoBateria::kIdBateria);
        v.almacen = a::Text(CDlgAvisoBateria::kIdAlmacen);
      }
    });
    s.Close();
    a::Run(std::move(s));
    ComprobarBateriaDisco();
    if (a::StepsLeft()) {
      CDlgBase nada(CDlgInformacionSistema::kPlantilla, nullptr);
      nada.DoModal();
    }
    return v;
  }
  static std::string Linea(int f, int g, int i, ArgumentoMensaje x) {
    char t[256];
    FormatearMensaje(t, sizeof t, ObtenerMensaje(f, g, i), {x});
    return t;
  }
  HMODULE modulo_ = nullptr;
};

TEST_F(SystemScreens, FreeStorageTextsStepAtEachThousandAndTwentyFour) {
  const struct {
    unsigned long long bytes;
    const char* texto;
  } casos[] = {
      {0, "0B"},
      {1023, "1023B"},
      {1024, "1KB"},
      {1048575, "1023KB"},
      {1048576, "1MB"},
      {5ULL << 40, "5242880MB"},  // 5 TB, no 32-bit overflow
  };
  for (const auto& c : casos) EXPECT_EQ(TextoEspacioLibre(c.bytes), c.texto) << c.bytes;
}

// The screen shows the moment it opened: the main battery's percentage and
// bar, no backup battery on Linux, and the free storage.
TEST_F(SystemScreens, TheInformationScreenShowsBatteriesAndFreeStorage) {
  const struct {
    const char* que;
    std::string capacidad;
    long long libre;
    std::string principal;
    int barra;
    std::string espacio;
    std::vector<std::string> cajas;
  } casos[] = {
      {"a battery and storage", "57", 3 * 1048576LL, "57 %", 57, "3MB", {}},
      {"no battery", "", 2048, M(1, 6, 107), 0, "2KB", {}},
      {"storage unreadable", "100", -1, "100 %", 100, "", {M(1, 6, 108)}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    plat::ClearRecordedMessageBoxes();
    Bateria(c.capacidad);
    Libre(c.libre);
    CDlgInformacionSistema dlg;
    a::Script s;
    if (!c.cajas.empty()) s.AnswerBox(IDOK, c.cajas[0]);
    s.Do([&] {
      EXPECT_EQ(a::Text(CDlgInformacionSistema::kIdTextoPrincipal), c.principal);
      EXPECT_EQ(a::Text(CDlgInformacionSistema::kIdTextoReserva), M(1, 6, 107));
      EXPECT_EQ(SendMessage(a::Control(CDlgInformacionSistema::kIdBarraPrincipal), PBM_GETPOS, 0, 0), c.barra);
      EXPECT_EQ(SendMessage(a::Control(CDlgInformacionSistema::kIdBarraReserva), PBM_GETPOS, 0, 0), 0);
      EXPECT_EQ(a::Text(CDlgInformacionSistema::kIdEspacio), c.espacio);
    });
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(Cajas(), c.cajas);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(SystemScreens, TheMinuteCheckWarnsBelowTwentyPercentAndBelowOneMegabyte) {
  const struct {
    const char* que;
    std::string capacidad;
    long long libre;
    bool bateria, almacen;
  } casos[] = {
      {"19 %", "19", 1LL << 30, true, false},
      {"20 %", "20", 1LL << 30, false, false},
      {"no battery reading", "", 1LL << 30, false, false},
      {"1023 KB", "80", 1023 * 1024LL, false, true},
      {"1024 KB", "80", 1024 * 1024LL, false, false},
      {"both in one box", "5", 10 * 1024LL, true, true},
      // A removed card says nothing here, every minute.
      {"storage unreadable", "80", -1, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Bateria(c.capacidad);
    Libre(c.libre);
    const Visto v = Comprobar();
    EXPECT_EQ(v.plantilla, c.bateria || c.almacen ? CDlgAvisoBateria::kPlantilla : CDlgInformacionSistema::kPlantilla);
    EXPECT_EQ(v.bateria, c.bateria ? Linea(1, 6, 111, std::atoi(c.capacidad.c_str())) : "");
    EXPECT_EQ(v.almacen, c.almacen ? Linea(1, 6, 110, static_cast<unsigned long long>(c.libre / 1024)) : "");
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A battery value the system cannot give (255) never warns: the platform
// reports it for a capacity it cannot read.
TEST_F(SystemScreens, AnUnreadableBatteryNeverWarns) {
  root_.Write("\\power\\BAT0\\capacity", "\n");
  plat::SetPowerSupplyFolder(root_.Real("\\power"));
  Libre(1LL << 30);
  EXPECT_EQ(LeerBaterias().principal, -1);
  EXPECT_EQ(Comprobar().plantilla, CDlgInformacionSistema::kPlantilla);
}

TEST_F(SystemScreens, TheTickSilencesTheRestOfTheRunWithEitherButton) {
  for (bool aceptar : {true, false}) {
    SCOPED_TRACE(aceptar ? "OK" : "Cancel");
    gMostrarAvisoBateria = 1;
    Bateria("10");
    Libre(1LL << 30);
    a::Script s;
    s.Click(CDlgAvisoBateria::kIdNoMostrar);
    if (aceptar) s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
    else s.Close();
    a::Run(std::move(s));
    ComprobarBateriaDisco();
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(gMostrarAvisoBateria, 0);
    EXPECT_EQ(Comprobar().plantilla, CDlgInformacionSistema::kPlantilla) << "silenced";
  }
}

// Three minutes of the main screen with the job's card gone: no box.
TEST_F(SystemScreens, AnUnreadableStorageNeverBlocksTheMainScreen) {
  Libre(-1);
  CDlgMenuPrincipal dlg;
  std::vector<int> plantillas;
  a::Script s;
  for (int i = 0; i < 3; ++i)
    s.Advance(61000).Do([&] { plantillas.push_back(plat::ui::DialogTemplateId(a::ActiveDialog())); });
  s.Close().AnswerBox(IDYES, M(1, 4, 39));
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(plantillas, (std::vector<int>{543, 543, 543}));
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 4, 39)});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(SystemScreens, CompilerDatesBecomeDayMonthYear) {
  const struct {
    const char* fecha;
    const char* texto;
  } casos[] = {
      {"Oct 13 2017", "13/10/2017"},
      {"Jan  5 2021", " 5/1/2021"},   // the day's blank stays
      {"dec 31 1999", "31/12/1999"},  // any case
      {"Foo 13 2017", "13/0/2017"},
      {"1.2#3", "1.2#3"},  // not a date: as it stands
      {"abc", "abc"},      // shorter than a date: never read past its end
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(FechaCompilacionATexto(c.fecha), c.texto) << c.fecha;
  const struct {
    const char* version;
    const char* texto;
  } versiones[] = {
      {"Oct 13 2017#2.1", "13/10/2017 v.2.1"},
      {"Oct 13 2017", "13/10/2017"},
      {"Oct 13 2017#", "13/10/2017"},
      {"1.2#3", "1.2 v.3"},
      {"", ""},
  };
  for (const auto& c : versiones) EXPECT_EQ(VersionDriverATexto(c.version), c.texto) << c.version;
}

TEST_F(SystemScreens, TheAboutBoxOffersTheReceiversOwnBoxOnlyWhenItCanShowOne) {
  const struct {
    const char* que;
    bool conectado;
    int acercaDe;
    const char* modelo;
    bool boton;
  } casos[] = {
      {"connected, driver box, model", true, 1, "R10", true},
      {"not connected", false, 1, "R10", false},
      {"no driver box", true, -1, "R10", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    ControlGPSPrueba* d = Driver(c.conectado);
    ASSERT_NE(d, nullptr);
    d->acercaDe = c.acercaDe;
    plat::CopyBounded(d->modelo, sizeof d->modelo, c.modelo);
    plat::CopyBounded(d->version, sizeof d->version, "Oct 13 2017#2.1");
    CDlgAcercaDe dlg;
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(a::Text(CDlgAcercaDe::kIdPrograma), std::string("Fieldora v.") + kVersionPrograma);
      EXPECT_EQ(a::Text(CDlgAcercaDe::kIdFecha), FechaCompilacionATexto(FechaCompilacionPrograma()));
      EXPECT_EQ(a::Text(CDlgAcercaDe::kIdDriver), "13/10/2017 v.2.1");
      EXPECT_EQ(a::Text(CDlgAcercaDe::kIdSistema), plat::OsVersionText());
      EXPECT_EQ(a::IsVisible(CDlgAcercaDe::kIdReceptor), c.boton);
      EXPECT_EQ(a::Text(CDlgAcercaDe::kIdReceptor), M(1, 1, 49) + " " + gConfiguracion.GpsMarca + " " + c.modelo);
      for (int oculto : {1599, 1600, 1601, 1145, 1755, 1756, 1757, 1758}) EXPECT_FALSE(a::IsVisible(oculto)) << oculto;
    });
    if (c.boton) s.Click(CDlgAcercaDe::kIdReceptor);
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(d->acercaDeMostrado, c.boton ? 1 : 0);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Without a driver, or with a connected one that reports no model, there is
// no button and the driver line is empty.
TEST_F(SystemScreens, TheAboutBoxWithoutADriverOrAModelHasNoReceiverButton) {
  for (bool conDriver : {false, true}) {
    SCOPED_TRACE(conDriver ? "no model" : "no driver");
    if (conDriver) {
      ControlGPSPrueba* d = Driver(true);
      ASSERT_NE(d, nullptr);
      d->acercaDe = 1;
    }
    CDlgAcercaDe dlg;
    a::Script s;
    s.Do([&] {
      EXPECT_FALSE(a::IsVisible(CDlgAcercaDe::kIdReceptor));
      if (!conDriver) {
        EXPECT_EQ(a::Text(CDlgAcercaDe::kIdDriver), "");
      }
    });
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
  }
}

// The tools menu's information and about rows open their screens.
TEST_F(SystemScreens, TheirMenuCommandsOpenTheScreens) {
  Libre(1LL << 30);
  const struct {
    void (*orden)(void*, int);
    int plantilla;
  } casos[] = {{MenuInformacionSistema, CDlgInformacionSistema::kPlantilla},
               {MenuAcercaDe, CDlgAcercaDe::kPlantilla}};
  for (const auto& c : casos) {
    int vista = 0;
    a::Script s;
    s.Do([&] { vista = plat::ui::DialogTemplateId(a::ActiveDialog()); }).Close();
    a::Run(std::move(s));
    c.orden(nullptr, 0);
    EXPECT_EQ(vista, c.plantilla);
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(SystemScreens, EveryScreenFitsBothOrientationsAndLanguages) {
  Libre(5LL << 40);
  Bateria("57");
  ControlGPSPrueba* d = Driver(true);
  ASSERT_NE(d, nullptr);
  d->acercaDe = 1;
  plat::CopyBounded(d->modelo, sizeof d->modelo, "R10");
  for (const char* idioma : {"es", "en"})
    for (bool apaisada : {false, true}) {
      const int ancho = apaisada ? 320 : 240, alto = apaisada ? 240 : 320;
      const std::string nombre = std::string(idioma) + (apaisada ? "-landscape" : "-portrait");
      SCOPED_TRACE(nombre);
      sesion_.reset();
      sesion_.emplace(ancho, alto);
      Catalogos(idioma);
      auto Captura = [&](CDialog& dlg, const std::string& pantalla) {
        a::Script s;
        s.Do([&] { EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), ancho, alto), std::vector<std::string>{}); });
        s.Capture(Png(pantalla + "-" + nombre)).Close();
        a::Run(std::move(s));
        dlg.DoModal();
      };
      CDlgInformacionSistema info;
      Captura(info, "system-information");
      CDlgAcercaDe acerca;
      Captura(acerca, "about");
      CDlgAvisoBateria aviso;
      aviso.lineaBateria = Linea(1, 6, 111, 15);
      aviso.lineaAlmacen = Linea(1, 6, 110, 1000ULL);
      Captura(aviso, "battery-warning");
    }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
