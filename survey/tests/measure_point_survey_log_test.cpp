// The point survey over a real receiver log (GPSD's nmea-rtk.log: DGPS,
// then RTK fixed, 10 Hz) replayed into the receiver driver on a job in
// EPSG 32615: a DGPS point raises the precision warning; a fixed point
// reaches the points file and its observation line at the coordinates that
// cs2cs gives for the log's own decode of that sentence.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "survey/tests/measure_fixture.h"

namespace a = plat::automation;

namespace {

using L = CDlgLevantamiento;

std::vector<std::string> LineasLog(const std::string& ruta) {
  std::vector<std::string> r;
  std::ifstream in(ruta);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

// Takes the seventh comma-separated field of a GGA sentence, whatever its two-letter talker:
// "$GPGGA,time,lat,N,lon,W,4" gives 4. Other lines give -1, and an empty field gives 0.
int CalidadGGA(const std::string& l) {
  if (l.size() < 7 || l[0] != '$' || l.compare(3, 4, "GGA,") != 0) return -1;
  std::vector<std::string> c;
  std::istringstream s(l);
  for (std::string f; std::getline(s, f, ',');) c.push_back(f);
  return c.size() > 6 ? std::atoi(c[6].c_str()) : -1;
}

// The decode that follows a sentence in the .chk file, projected by cs2cs.
bool Esperado(const std::string& frase, double& x, double& y) {
  const std::vector<std::string> chk = LineasLog(std::string(FIELDORA_TESTDATA_DIR) + "/nmea/nmea-rtk.log.chk");
  for (std::size_t i = 0; i < chk.size(); ++i) {
    if (chk[i] != frase) continue;
    // The search stops at the next GGA sentence, so the position of a later epoch cannot be taken
    // for this one.
    for (std::size_t j = i + 1; j < chk.size() && CalidadGGA(chk[j]) < 0; ++j) {
      const std::size_t la = chk[j].find("\"lat\":"), lo = chk[j].find("\"lon\":");
      if (chk[j].find("\"class\":\"TPV\"") == std::string::npos || la == std::string::npos || lo == std::string::npos)
        continue;
      const double lat = std::strtod(chk[j].c_str() + la + 6, nullptr);
      const double lon = std::strtod(chk[j].c_str() + lo + 6, nullptr);
      char orden[256];
      // Latitude goes first because EPSG:4326 has that axis order; the answer starts with easting
      // and northing, and the height after them is left unread.
      std::snprintf(orden, sizeof orden, "echo '%.9f %.9f' | /usr/bin/cs2cs -f %%.4f EPSG:4326 EPSG:32615", lat, lon);
      FILE* p = popen(orden, "r");
      if (!p) return false;
      const int n = std::fscanf(p, "%lf %lf", &x, &y);
      pclose(p);
      return n == 2;
    }
  }
  return false;
}

class LevantamientoLog : public MedicionTest {};

TEST_F(LevantamientoLog, DgpsIsWarnedAndFixedPointsLandAtTheirProjectedPosition) {
  ASSERT_EQ(PrepararSistemasGPS("32615", "GDS_WGE", "", ""), 1);
  gConfiguracion.TipoCoordenadas = 2;
  gHpMaximo = gVpMaximo = 1000.0;
  gPDOPMaximo = 99.0;
  // The log carries no satellite sentences: only the solution is judged.
  gSatelitesMinimos = 0;
  const std::vector<std::string> log = LineasLog(std::string(FIELDORA_TESTDATA_DIR) + "/nmea/nmea-rtk.log");
  // Zero doubles as "not found yet". The DGPS sentence must come before the fixed one because the
  // replay below only moves forward.
  std::size_t dgps = 0, fijo = 0;
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (!dgps && CalidadGGA(log[i]) == 2) dgps = i;
    if (!fijo && CalidadGGA(log[i]) == 4) fijo = i;
  }
  ASSERT_GT(dgps, 0u);
  ASSERT_GT(fijo, dgps);
  double x = 0, y = 0;
  ASSERT_TRUE(Esperado(log[fijo], x, y));

  root_.Write(gFicheroGPS, "");
  respuestaPrecision_ = IDCANCEL;
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  std::size_t leidas = 0;
  // Feeds the log from where the last call stopped up to and including fin, which must be a valid
  // index. Lines without a leading $ are skipped, and the carriage return removed on reading is
  // put back.
  auto Hasta = [&](std::size_t fin) {
    for (; leidas <= fin; ++leidas)
      if (!log[leidas].empty() && log[leidas][0] == '$') Objeto()->ProcesarLinea((log[leidas] + "\r").c_str());
  };
  std::vector<std::string> valores;
  a::Script s;
  s.Advance(600).Do([&] {
    Hasta(dgps + 1);
    a::SetText(L::kIdNombre, "100");
    dlg.ControlCodigos()->FijarTexto("POZO");
  });
  s.ClickAt(kXGrabar, kYGrabar).Advance(100).Do([&] {
    EXPECT_EQ(avisosPrecision_, 1);
    EXPECT_TRUE(Puntos().empty());
    // From here a warning would be accepted, so the count is reset as well: only a count still at
    // 0 shows that the fixed point was stored without one.
    respuestaPrecision_ = IDOK;
    avisosPrecision_ = 0;
    Hasta(fijo + 1);
  });
  s.ClickAt(kXGrabar, kYGrabar).Advance(600).Do([&] {
    EXPECT_EQ(avisosPrecision_, 0) << "a fixed solution is within the tolerances";
    valores = {a::Text(L::kIdX), a::Text(L::kIdY)};
    dlg.EndDialog(IDCANCEL);
  });
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});

  const std::vector<RegistroPunto> puntos = Puntos();
  ASSERT_EQ(puntos.size(), 1u);
  EXPECT_STREQ(puntos[0].Nombre, "100");
  // One millimetre is allowed, while cs2cs prints four decimals, so its rounding does not decide
  // the result.
  EXPECT_NEAR(puntos[0].X, x, 1e-3);
  EXPECT_NEAR(puntos[0].Y, y, 1e-3);
  const std::vector<std::string> obs = Observaciones();
  ASSERT_EQ(obs.size(), 1u);
  EXPECT_EQ(Campo(obs[0], 1), "          _005_");
  EXPECT_EQ(Campo(obs[0], 5), "100");
  EXPECT_EQ(Campo(obs[0], 15), "POZO");
  EXPECT_EQ(Campo(obs[0], 4), "-");
  // The antenna height of 1.8 that the fixture sets, with three decimals and a leading blank.
  EXPECT_EQ(Campo(obs[0], 9), " 1.800");
  ASSERT_EQ(valores.size(), 2u);
  EXPECT_FALSE(valores[0].empty());
}

}  // namespace
