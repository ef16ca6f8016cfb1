#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gnss/base_geographic_dialog.h"
#include "gnss/tests/rover_setup_fixture.h"
#include "platform/testing/screen_layout.h"
#include "project/data_records.h"

namespace a = plat::automation;

namespace {

using D = CDlgBaseLatitudLongitud;

class BaseLatitudLongitud : public ConfiguracionReceptorTest {
 protected:
  // 40 24' 0.48" and 3 42' 13.68", hemispheres as given.
  static void Posicion(a::Script& s, bool sur, bool oeste, const char* altura = "650.000") {
    s.SetText(1216, "40").SetText(1219, "24").SetText(1220, "0.48");
    s.SetText(1221, "3").SetText(1222, "42").SetText(1223, "13.68").SetText(D::kIdAltura, altura);
    s.Click(sur ? 1182 : 1181).Click(oeste ? 1184 : 1183);
  }
  int Abrir(a::Script s) {
    D dlg(nullptr);
    s.Close();
    a::Run(std::move(s));
    int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    return r;
  }
  static std::string Texto(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%0.3lf", v);
    return t;
  }
};

// The sign is the radio's: 40 degrees with "S" is south, and a negative
// degree count is refused; minutes stop at 59 on both axes; heights below
// the ellipsoid are accepted.
TEST_F(BaseLatitudLongitud, ComputesWithTheHemisphereOfTheRadios) {
  struct Caso {
    const char* nombre;
    bool sur, oeste;
    std::function<void(a::Script&)> cambio;
    double altura;
    bool calculado;
  } casos[] = {
      {"north west", false, true, nullptr, 650.0, true},
      {"south west", true, true, nullptr, 650.0, true},
      {"negative degrees", true, true, [](a::Script& s) { s.SetText(1216, "-40"); }, 650.0, false},
      {"75 longitude minutes", false, true, [](a::Script& s) { s.SetText(1222, "75"); }, 650.0, false},
      {"60 latitude minutes", false, true, [](a::Script& s) { s.SetText(1219, "60"); }, 650.0, false},
      {"below the ellipsoid", false, true, [](a::Script& s) { s.SetText(D::kIdAltura, "-25.500"); }, -25.5, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    a::Script s;
    Posicion(s, c.sur, c.oeste);
    if (c.cambio) c.cambio(s);
    s.Click(D::kIdCalcular);
    if (!c.calculado) s.AnswerBox(IDOK);
    std::vector<std::string> resultados;
    s.Do([&] { resultados = {a::Text(D::kIdX), a::Text(D::kIdY), a::Text(D::kIdZ)}; });
    Abrir(std::move(s));
    if (!c.calculado) {
      EXPECT_EQ(resultados, (std::vector<std::string>{"", "", ""}));
    } else {
      const double lat = (c.sur ? -1 : 1) * 4024.008, lon = (c.oeste ? -1 : 1) * 342.228;
      double x, y, z;
      ASSERT_EQ(ProyectarPosicionGPS(&x, &y, &z, lat, lon, c.altura), 1);
      EXPECT_EQ(resultados, (std::vector<std::string>{Texto(x), Texto(y), Texto(z)}));
    }
    Cajas();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// "Grabar" stores the computed point under a name the file can hold, with
// the recording sound; a points file that cannot be opened says so and
// keeps the computed values for another try.
TEST_F(BaseLatitudLongitud, StoresThePointAndKeepsItWhenTheFileFails) {
  const std::string puntos = root_.Real(kPuntos);
  a::Script s;
  Posicion(s, false, true);
  s.Click(D::kIdGrabar).Do([] { EXPECT_TRUE(plat::RecordedMessageBoxes().empty()) << "nothing computed yet"; });
  s.Click(D::kIdCalcular).SetText(D::kIdNombre, "N1").SetText(D::kIdCodigo, "VERT");
  std::string x;
  s.Do([&] {
    x = a::Text(D::kIdX);
    std::remove(puntos.c_str());
    std::filesystem::create_directory(puntos);  // no file can be opened there
  });
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(0, 3, 20));
  s.Do([&] {
    EXPECT_EQ(a::Text(D::kIdX), x) << "kept";
    std::filesystem::remove(puntos);
    root_.Write(kPuntos, "");
  });
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 72));
  s.Do([] { EXPECT_EQ(a::Text(D::kIdX), ""); });
  plat::ClearRecordedSounds();
  Abrir(std::move(s));
  EXPECT_EQ(Sonidos(), 1);
  EXPECT_EQ(ContarRegistrosFichero(kPuntos), 1);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(BaseLatitudLongitud, APointNameWithBlanksReadsBackWhole) {
  a::Script s;
  Posicion(s, false, true);
  s.Click(D::kIdCalcular).SetText(D::kIdNombre, "BASE NORTE\t2").SetText(D::kIdCodigo, "VERT");
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 72));
  Abrir(std::move(s));
  ASSERT_EQ(ContarRegistrosFichero(kPuntos), 1);
  RegistroPunto r;
  ASSERT_EQ(LeerRegistroFichero(kPuntos, kDatosPunto, &r, 0), 1);
  EXPECT_STREQ(r.Nombre, "BASE_NORTE_2");
  EXPECT_STREQ(r.Codigo, "VERT");
  double x, y, z;
  ASSERT_EQ(ProyectarPosicionGPS(&x, &y, &z, 4024.008, -342.228, 650.0), 1);
  EXPECT_NEAR(r.X, x, 0.0005);
  EXPECT_NEAR(r.Y, y, 0.0005);
  EXPECT_NEAR(r.Z, z, 0.0005);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// "GPS" records the receiver's position as a base observation and fills
// the fields from it.
TEST_F(BaseLatitudLongitud, TheReceiversPositionIsRecordedAndShown) {
  Madrid();
  a::Script s;
  s.Click(D::kIdGPS);
  s.Do([] {
    EXPECT_EQ(a::Text(1216), "40");
    EXPECT_EQ(a::Text(1219), "24");
    EXPECT_EQ(a::Text(1221), "3");
    EXPECT_TRUE(a::IsChecked(1184));
    EXPECT_NE(a::Text(D::kIdX), "");
  });
  Abrir(std::move(s));
  std::stringstream in(Leer("\\Msl\\obra\\obra.gps"));
  std::string linea;
  ASSERT_TRUE(std::getline(in, linea));
  std::vector<std::string> c;
  std::stringstream campos(linea);
  for (std::string t; std::getline(campos, t, '\t');) c.push_back(t.substr(t.find_first_not_of(' ') == std::string::npos ? 0 : t.find_first_not_of(' ')));
  ASSERT_EQ(c.size(), 18u);
  EXPECT_EQ(c[0], "B");
  EXPECT_EQ(c[1], "_009_");
  EXPECT_EQ(c[5], M(1, 6, 46));
  EXPECT_EQ(c[15], "-");
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(BaseLatitudLongitud, FitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    a::Script s;
    Posicion(s, false, true);
    s.Click(D::kIdCalcular);
    s.Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-base-geographic-" + nombre));
    Abrir(std::move(s));
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

}  // namespace
