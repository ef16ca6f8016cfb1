/*
 * Drives the base set-up screens with scripted input and checks what a started base leaves in the
 * driver, the job's files and the program's globals. A test builds a script, queues it with a::Run
 * and then opens the dialog, whose modal loop plays the steps. Typed positions are placed relative
 * to the receiver's own, which the fixture reads before the test, because the set-up compares the
 * two. Reading Cajas() also empties the list of boxes shown, so loops call it at the end of a
 * round, and a::Failures() is compared with an empty list at the end of the tests.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "geodesy/localsys/active_local_system.h"
#include "geodesy/localsys/plane_models.h"
#include "gnss/base_from_file_dialog.h"
#include "gnss/base_setup_dialog.h"
#include "gnss/base_source_dialog.h"
#include "gnss/receiver_screen_hooks.h"
#include "gnss/tests/rover_setup_fixture.h"
#include "platform/testing/screen_layout.h"
#include "platform/testing/write_faults.h"
#include "project/job_crs.h"
#include "project/job_crs_block.h"

namespace a = plat::automation;

namespace {

using D = CDlgConfigurarBase;

// Adds to the receiver fixture a known own position, a base name to be overwritten, and helpers
// that write scripts and read the job's files back.
class ConfiguracionBase : public ConfiguracionReceptorTest {
 protected:
  void SetUp() override {
    ConfiguracionReceptorTest::SetUp();
    Madrid();
    PosicionGPS p;
    // Local system and offsets are switched off so that the stored position is plainly projected.
    // SistemaLocal and the local test apply the localisation to it themselves, and it would
    // otherwise be counted twice.
    p.aplicarSistemaLocal = 0, p.aplicarDesplazamientos = 0;
    // A fatal failure in SetUp keeps the test body from running, so no test types coordinates
    // around a receiver position of 0, 0.
    ASSERT_EQ(ObtenerPosicionGPS(p), 1);
    xReceptor_ = p.xProyectada, yReceptor_ = p.yProyectada, zReceptor_ = p.zProyectada;
    // A name that no test uses for its base: finding "B7" or "P8" here later proves that the start
    // wrote it.
    plat::CopyBounded(gNombreBase, sizeof gNombreBase, "ANTES");
  }
  // The localisation, the coordinate type and the base name are globals that outlive the fixture.
  // A test that ran SistemaLocal leaves type 3 behind, so type 2 is put back before the parent's
  // own clean-up.
  void TearDown() override {
    BorrarLocalizacionActiva();
    gConfiguracion.TipoCoordenadas = 2;
    plat::CopyBounded(gNombreBase, sizeof gNombreBase, "-");
    ConfiguracionReceptorTest::TearDown();
  }
  // The base set-up in a mode, the script handed to it; its end code.
  int Base(int modo, a::Script s, const char* nombre = "", double x = 0, double y = 0, double z = 0) {
    // Mode 2 takes typed coordinates, mode 1 the point handed over in nombrePunto and xPunto to
    // zPunto, and mode 0 the receiver's own position. The fields are filled and the script queued
    // before DoModal, since that call returns only when the dialog has ended. A step left over
    // means the dialog closed earlier than the script expected.
    D dlg(nullptr, modo);
    RutaFicheroEstilo(dlg.rutaEstilo, gConfiguracion.EstiloBase);
    plat::CopyBounded(dlg.nombrePunto, sizeof dlg.nombrePunto, nombre);
    dlg.xPunto = x, dlg.yPunto = y, dlg.zPunto = z;
    a::Run(std::move(s));
    int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    return r;
  }
  // "Iniciar" with the style's antenna height confirmed and the start told.
  static void Iniciar(a::Script& s) {
    // The order of the answers is the order of the boxes: first the question about the height,
    // then the message of the start. It suits only runs that leave the height field alone; a
    // script that types a height meets no question and answers one box.
    s.Click(D::kIdIniciar).AnswerBox(IDYES, M(1, 6, 134)).AnswerBox(IDOK, M(1, 6, 130));
  }
  // In a job with local coordinates the same three fields take the local values.
  static void Proyectadas(a::Script& s, double x, double y, double z) {
    s.SetText(D::kIdX, Texto(x)).SetText(D::kIdY, Texto(y)).SetText(D::kIdCota, Texto(z));
  }
  static std::string Texto(double v) {
    char t[32];
    // Three decimals round to the millimetre: 12.34567 is typed as "12.346". A test that compares
    // more finely must start from the rounded text, not from the double.
    std::snprintf(t, sizeof t, "%0.3lf", v);
    return t;
  }
  std::vector<std::string> Lineas(const char* ruta) {
    std::vector<std::string> l;
    std::stringstream in(Leer(ruta));
    // The newline at the end of the file gives no extra entry, so the size is the number of lines;
    // an empty file gives an empty list.
    for (std::string t; std::getline(in, t);) l.push_back(t);
    return l;
  }
  static std::vector<std::string> Campos(const std::string& linea) {
    std::vector<std::string> c;
    std::stringstream in(linea);
    // Splits at tabs and strips leading blanks only: "P\t  B7" gives "P" and "B7". A field of
    // blanks becomes "" and keeps its place, so the indexes stay true, while a tab at the very end
    // adds no field.
    for (std::string t; std::getline(in, t, '\t');) {
      const auto i = t.find_first_not_of(' ');
      c.push_back(i == std::string::npos ? "" : t.substr(i));
    }
    return c;
  }
  // A job in local coordinates on a 2D Helmert with both directions.
  void SistemaLocal() {
    const double tx = -400000, ty = -4400000, giro = 0.1, escala = 1.0001;
    // The forward step is turn and scale, then shift. Going back therefore needs the shift itself
    // turned by -giro and divided by escala, with its sign changed. This object does the turning
    // and scaling; the change of sign is in the -ix and -iy written to the file.
    CHelmert2D inversa(0, 0, -giro, 1.0 / escala);
    double ix, iy, iz;
    ASSERT_TRUE(inversa.Transformar(&ix, &iy, &iz, tx, ty, 0));
    char ntr[512];
    std::snprintf(ntr, sizeof ntr,
                  "[Type]\n2D Helmert (4-parameter similarity transformation)\n[Parameters]\n%0.5f\n%0.5f\n%0.15f\n"
                  "%0.15f\n[Inverse Parameters]\n%0.9f\n%0.9f\n%0.15f\n%0.15f\n[Control Points]\n0\n[h]\n?",
                  tx, ty, giro, escala, -ix, -iy, -giro, 1.0 / escala);
    root_.Write("\\Msl\\obra\\sitio.ntr", ntr);
    // Loading also sets the coordinate type, which the next check relies on. A test that wants
    // another type must set it after this call.
    CargarSistemaLocalNTR("\\Msl\\obra\\sitio.ntr", 0);
    ASSERT_EQ(gConfiguracion.TipoCoordenadas, 3);
    ASSERT_TRUE(HayLocalizacionDirecta());
    ASSERT_TRUE(HayLocalizacionInversa());
    // The receiver goes to local and back. Agreement within 1e-6 shows that the two parameter sets
    // written above belong together, so a later mismatch lies in the dialog and not in this file.
    double x = xReceptor_, y = yReceptor_, z = zReceptor_;
    ASSERT_EQ(AplicarSistemaLocal(&x, &y, &z, 1, 0), 1);
    ASSERT_EQ(QuitarSistemaLocal(&x, &y, &z, 1, 0), 1);
    ASSERT_NEAR(x, xReceptor_, 1e-6);
    ASSERT_NEAR(y, yReceptor_, 1e-6);
    Cajas();
  }

  // The receiver's projected position, filled by SetUp and the origin of the coordinates that the
  // tests type.
  double xReceptor_ = 0, yReceptor_ = 0, zReceptor_ = 0;
};

// A typed base is checked against the receiver's own position: 90 m away
// starts, 150 m is refused and the screen stays.
TEST_F(ConfiguracionBase, ATypedBaseMustLieNearTheReceiver) {
  struct Caso {
    double distancia;
    int resultado;
  } casos[] = {{90.0, kBaseIniciada}, {150.0, IDCANCEL}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.distancia);
    // The driver object is the same in both rounds, so its count has to start again at 0.
    driver_->configuracionesBase = 0;
    a::Script s;
    s.SetText(D::kIdNombre, "B1");
    // The factors 0.6 and 0.8 make the plan distance equal to distancia, as 0.36 + 0.64 = 1: 90 m
    // becomes 54 east and 72 north, 150 m becomes 90 and 120.
    Proyectadas(s, xReceptor_ + c.distancia * 0.6, yReceptor_ + c.distancia * 0.8, 650.0);
    if (c.resultado == kBaseIniciada) {
      Iniciar(s);
    } else {
      // The height question comes before the distance check, so the refused base answers it too.
      // The refusal leaves the dialog open, and the script must close it and answer the box that
      // closing brings.
      s.Click(D::kIdIniciar).AnswerBox(IDYES, M(1, 6, 134)).AnswerBox(IDOK, M(1, 6, 127));
      s.Close().AnswerBox(IDOK, M(1, 6, 132));
    }
    EXPECT_EQ(Base(2, std::move(s)), c.resultado);
    // A base that is too far away is stopped before the driver is called at all.
    EXPECT_EQ(driver_->configuracionesBase, c.resultado == kBaseIniciada ? 1 : 0);
    Cajas();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// What a started base leaves: the driver's record, the point with "_000_",
// the observation line, the job's cleared offsets and the new base name;
// the name cut to 8 characters with '_' for blanks.
TEST_F(ConfiguracionBase, AStartedBaseIsRecordedInTheJob) {
  SistemaCoordenadasProyecto s0;
  ASSERT_EQ(LeerSistemaCoordenadasProyecto(s0), 1);
  // The offsets are planted both in the job file and in the global copy, because the start has to
  // clear each of them.
  s0.dX = 1.5, s0.dY = -2.5, s0.dZ = 0.25;
  ASSERT_EQ(GrabarSistemaCoordenadasProyecto(s0), 1);
  gDesplazamientosProyecto[0] = 1.5;
  ReiniciarPosicionBaseRecibida();
  // The value is put in after the reset, so that finding kGPSSinValor at the end can only come
  // from the start of the base.
  gPosicionBaseRecibida[0] = 4000.0;
  a::Script s;
  // With a height typed here the question about the style's height does not appear, which is why
  // the script below answers a single box and does not use Iniciar.
  s.SetText(D::kIdNombre, "MI BASE 12345").SetText(D::kIdAltura, "2.100").SelectCombo(D::kIdEstacion, 5);
  Proyectadas(s, xReceptor_ + 30.0, yReceptor_ - 40.0, 655.0);
  s.Click(D::kIdIniciar).AnswerBox(IDOK, M(1, 6, 130));
  EXPECT_EQ(Base(2, std::move(s)), kBaseIniciada);
  // The first eight characters of "MI BASE 12345" are "MI BASE " with its last blank, and both
  // blanks turn into '_'.
  EXPECT_STREQ(driver_->nombreEnviado, "MI_BASE_");
  EXPECT_EQ(driver_->estacionEnviada, 5);
  // The typed millimetres, as the fields hold them.
  const double bx = std::atof(Texto(xReceptor_ + 30.0).c_str()), by = std::atof(Texto(yReceptor_ - 40.0).c_str());
  double lat, lon, h;
  ASSERT_EQ(PosicionGPSDesdeProyecto(&lat, &lon, &h, bx, by, 655.0), 1);
  EXPECT_NEAR(driver_->latitudEnviada, lat, 1e-9);
  EXPECT_NEAR(driver_->longitudEnviada, lon, 1e-9);
  EXPECT_NEAR(driver_->alturaEnviada, h + 2.1, 1e-9) << "the antenna height is added";
  // The point keeps the typed 655.000. The 2.1 of the antenna goes only into the height sent to
  // the driver.
  EXPECT_EQ(Lineas(kPuntos), std::vector<std::string>{"MI_BASE_ " + Texto(xReceptor_ + 30.0) + " " +
                                                      Texto(yReceptor_ - 40.0) + " 655.000 _000_ "});
  const std::vector<std::string> obs = Lineas("\\Msl\\obra\\obra.gps");
  ASSERT_EQ(obs.size(), 1u);
  const std::vector<std::string> c = Campos(obs[0]);
  // Fatal, because the checks below read up to index 17.
  ASSERT_EQ(c.size(), 18u);
  EXPECT_EQ(c[0], "P");
  EXPECT_EQ(c[1], "_000_");
  EXPECT_EQ(c[4], "MI_BASE_");
  EXPECT_EQ(c[5], "MI_BASE_");
  EXPECT_EQ(c[9], "2.100");
  EXPECT_EQ(c[11], "0");
  EXPECT_EQ(c[15], "-");
  EXPECT_EQ(c[17], "-");
  EXPECT_STREQ(gNombreBase, "MI_BASE_");
  // Read back into a fresh record, so the zeros come from the file and not from memory; the global
  // copy is checked separately.
  SistemaCoordenadasProyecto s1;
  ASSERT_EQ(LeerSistemaCoordenadasProyecto(s1), 1);
  EXPECT_EQ(s1.dX, 0.0);
  EXPECT_EQ(s1.dY, 0.0);
  EXPECT_EQ(s1.dZ, 0.0);
  EXPECT_EQ(gDesplazamientosProyecto[0], 0.0);
  EXPECT_EQ(gPosicionBaseRecibida[0], kGPSSinValor);
  EXPECT_STREQ(gEstiloActual, gConfiguracion.EstiloBase);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A job file that cannot take the cleared offsets: the failure is said, yet
// the started base is the current one and is in the observation file.
TEST_F(ConfiguracionBase, AJobFileThatCannotBeRewrittenIsReportedAndTheBaseStillRecorded) {
  a::Script s;
  s.SetText(D::kIdNombre, "B7");
  Proyectadas(s, xReceptor_ + 10.0, yReceptor_, 650.0);
  // The start is told before the job file is rewritten, so the answers to the failure follow it in
  // the script.
  s.Click(D::kIdIniciar).AnswerBox(IDYES, M(1, 6, 134)).AnswerBox(IDOK, M(1, 6, 130));
  s.Do([] {}, a::Script::Kind::Box).AnswerBox(IDOK);  // the job file's own refusal
  s.AnswerBox(IDOK, M(1, 6, 138));
  // Declared outside the block because the size limit lives only inside it, and the files are read
  // back after it has gone.
  int r;
  {
    // A job file larger than the style, so that only its rewrite meets the
    // full disk.
    const std::string largo(200, 'x');
    // Eight paths of more than 200 characters each add over 1600 characters to the job file, while
    // the style stays as it was.
    for (int tipo : {kComponenteEje, kComponenteRasante, kComponentePeraltes, kComponenteCodigos,
                     kComponenteLongitudinal, kComponenteCartografia, kComponenteSuperficie, kComponenteTunel})
      ASSERT_EQ(FijarFicheroProyecto(("\\Msl\\obra\\" + largo + std::to_string(tipo)).c_str(), tipo), 1);
    char estilo[kLongitudRutaEstilo];
    RutaFicheroEstilo(estilo, gConfiguracion.EstiloBase);
    const std::size_t trabajo = root_.Read("\\Msl\\obra\\obra.prj").size();
    // Checks that the gap is real: without it the style could hit the limit first and the test
    // would meet another failure.
    ASSERT_GT(trabajo, root_.Read(estilo).size() + 300);
    // One byte less than the job file needs. With a job file of 2500 bytes the limit is 2499, so
    // its rewrite fails, while a style of under 2200 still fits.
    plat::testing::FileSizeLimit limite(trabajo - 1);
    r = Base(2, std::move(s));
  }
  EXPECT_EQ(r, kBaseIniciada);
  EXPECT_STREQ(gNombreBase, "B7");
  const std::vector<std::string> obs = Lineas("\\Msl\\obra\\obra.gps");
  ASSERT_EQ(obs.size(), 1u);
  // Field 5 of the observation line holds the base name, cut and filled as in gNombreBase.
  EXPECT_EQ(Campos(obs[0])[5], "B7");
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A driver answering 0 is asked three times in a row; -1 stops at once.
TEST_F(ConfiguracionBase, ARefusingDriverIsAskedThreeTimes) {
  // The answers are used from the left. {0, 0, 1} starts on the third call; in {0, -1, 1} the 0
  // asks again, the -1 ends it after two calls and the 1 is never reached.
  struct Caso {
    std::vector<int> respuestas;
    int llamadas, resultado;
  } casos[] = {{{0, 0, 0}, 3, IDCANCEL}, {{0, 0, 1}, 3, kBaseIniciada}, {{-1, 1}, 1, IDCANCEL}, {{0, -1, 1}, 2, IDCANCEL}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.llamadas);
    driver_->configuracionesBase = 0;
    driver_->numeroResultadosBase = static_cast<int>(c.respuestas.size());
    for (std::size_t i = 0; i < c.respuestas.size(); ++i) driver_->resultadosBase[i] = c.respuestas[i];
    a::Script s;
    // The base lies exactly on the receiver in plan, so the distance check cannot be what refuses
    // it.
    Proyectadas(s, xReceptor_, yReceptor_, 650.0);
    s.SetText(D::kIdNombre, "B2");
    if (c.resultado == kBaseIniciada) {
      Iniciar(s);
    } else {
      s.Click(D::kIdIniciar).AnswerBox(IDYES, M(1, 6, 134)).AnswerBox(IDOK, M(1, 6, 128));
      s.Close().AnswerBox(IDOK);
    }
    EXPECT_EQ(Base(2, std::move(s)), c.resultado);
    EXPECT_EQ(driver_->configuracionesBase, c.llamadas);
    Cajas();
  }
  // Leaves the driver without scripted answers once the loop is done.
  driver_->numeroResultadosBase = 0;
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A base on a point of the file is not added to the file again; a base on
// its own position takes the next free name and records no point without
// a position.
TEST_F(ConfiguracionBase, APointOfTheFileIsNotAddedAgain) {
  // The file starts with one record, the count that the first two starts must leave unchanged.
  root_.Write(kPuntos, "P7 " + Texto(xReceptor_ + 5) + " " + Texto(yReceptor_) + " 650.000 \n");
  a::Script s;
  // The step runs while the dialog is open. With a point from the file the Auto button is hidden,
  // so its position cannot be replaced from the receiver.
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdNombre), "P7");
    EXPECT_FALSE(a::IsVisible(D::kIdAuto));
  });
  Iniciar(s);
  EXPECT_EQ(Base(1, std::move(s), "P7", xReceptor_ + 5, yReceptor_, 650.0), kBaseIniciada);
  EXPECT_EQ(ContarRegistrosFichero(kPuntos), 1);
  EXPECT_STREQ(driver_->nombreEnviado, "P7");

  a::Script t;
  // P7 is taken in the file, so the dialog proposes P8 without any typing.
  t.Do([] { EXPECT_EQ(a::Text(D::kIdNombre), "P8"); });
  Iniciar(t);
  EXPECT_EQ(Base(0, std::move(t)), kBaseIniciada);
  EXPECT_EQ(ContarRegistrosFichero(kPuntos), 1) << "no position, no point";
  // Having no position, the dialog passes the "no value" mark on to the driver instead of a
  // latitude.
  EXPECT_EQ(driver_->latitudEnviada, kGPSSinValor);
  EXPECT_STREQ(gNombreBase, "P8");

  a::Script u;
  // Auto gives the mode 0 base a position, and with it a point to record: the count goes from 1 to
  // 2.
  u.Click(D::kIdAuto);
  Iniciar(u);
  EXPECT_EQ(Base(0, std::move(u)), kBaseIniciada);
  EXPECT_EQ(ContarRegistrosFichero(kPuntos), 2) << "the Auto position is recorded";
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// In local coordinates a typed local or geographic base goes through the
// Helmert and back: the driver gets the geographic position and the file
// the local one, each within a millimetre of the other.
TEST_F(ConfiguracionBase, LocalAndGeographicEntriesAgreeThroughTheLocalSystem) {
  SistemaLocal();
  double lx = xReceptor_ + 20.0, ly = yReceptor_ + 15.0, lz = 660.0;
  // Changes lx, ly and lz in place from projected to local. The next conversion starts again from
  // the projected values, so both entries describe the same spot.
  ASSERT_EQ(AplicarSistemaLocal(&lx, &ly, &lz, 1, 0), 1);
  double lat, lon, h;
  ASSERT_EQ(PosicionGPSDesdeProyecto(&lat, &lon, &h, xReceptor_ + 20.0, yReceptor_ + 15.0, 660.0), 1);
  // Projects what the driver received and compares it with the intended spot, then compares the
  // last point of the file with the local one. Both comparisons are in plan. The height sent
  // includes the antenna, so 1.8 comes off first.
  auto CercaDelTipico = [&] {
    double x, y, z;
    EXPECT_EQ(ProyectarPosicionGPS(&x, &y, &z, driver_->latitudEnviada, driver_->longitudEnviada,
                                   driver_->alturaEnviada - 1.8),
              1);
    EXPECT_LT(std::hypot(x - (xReceptor_ + 20.0), y - (yReceptor_ + 15.0)), 0.001);
    RegistroPunto r;
    // Records count from 0, so the last one is the count less one: the point that the start just
    // before has added.
    EXPECT_EQ(LeerRegistroFichero(kPuntos, kDatosPunto, &r, ContarRegistrosFichero(kPuntos) - 1), 1);
    EXPECT_LT(std::hypot(r.X - lx, r.Y - ly), 0.001);
  };
  {
    SCOPED_TRACE("local");
    a::Script s;
    s.Do([] {
      EXPECT_TRUE(a::IsChecked(D::kIdLocales));
      EXPECT_FALSE(a::IsVisible(D::kIdProyectadas));
    });
    s.SetText(D::kIdNombre, "L1");
    Proyectadas(s, lx, ly, lz);
    Iniciar(s);
    EXPECT_EQ(Base(2, std::move(s)), kBaseIniciada);
    CercaDelTipico();
  }
  {
    SCOPED_TRACE("geographic");
    int g, m;
    double sg;
    char t[3][32];
    a::Script s;
    // The click on the geographic choice comes before the degree fields are filled, as the job
    // opens on local coordinates.
    s.SetText(D::kIdNombre, "G1").Click(D::kIdGeograficas);
    // The sign is dropped because the degree fields refuse a minus; the hemisphere is chosen by
    // its own button.
    NMEAAGradosMinutosSegundos(std::fabs(lat), &g, &m, &sg);
    // Seven decimals of a second of arc are about 3 micrometres on the ground, so the rounding of
    // the text cannot use up the millimetre allowed.
    std::snprintf(t[0], 32, "%d", g), std::snprintf(t[1], 32, "%d", m), std::snprintf(t[2], 32, "%0.7lf", sg);
    s.SetText(D::kIdGradosLatitud, t[0]).SetText(D::kIdMinutosLatitud, t[1]).SetText(D::kIdSegundosLatitud, t[2]);
    NMEAAGradosMinutosSegundos(std::fabs(lon), &g, &m, &sg);
    std::snprintf(t[0], 32, "%d", g), std::snprintf(t[1], 32, "%d", m), std::snprintf(t[2], 32, "%0.7lf", sg);
    s.SetText(D::kIdGradosLongitud, t[0]).SetText(D::kIdMinutosLongitud, t[1]);
    // The height typed is h from the conversion and not 660, since it belongs to the geographic
    // position.
    s.SetText(D::kIdSegundosLongitud, t[2]).SetText(D::kIdCota, Texto(h));
    // West is already chosen when the dialog opens, so the script never has to click it.
    s.Do([] { EXPECT_TRUE(a::IsChecked(D::kIdOeste)) << "the receiver is west of Greenwich"; });
    Iniciar(s);
    EXPECT_EQ(Base(2, std::move(s)), kBaseIniciada);
    CercaDelTipico();
  }
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Degrees start at 0 (the hemisphere is the radio's), minutes stop at 59
// and no latitude passes 90 degrees in all.
TEST_F(ConfiguracionBase, GeographicEntriesAreCheckedField_byField) {
  // Each case spoils one field and leaves the others as the dialog filled them. Minutes and
  // seconds are refused from 60 on, 91 is too much for a latitude and 181 for a longitude, while a
  // height may be negative.
  struct Caso {
    int id;
    const char* texto;
    bool aceptado;
  } casos[] = {{D::kIdGradosLatitud, "-40", false}, {D::kIdMinutosLongitud, "75", false},
               {D::kIdMinutosLatitud, "60", false}, {D::kIdSegundosLatitud, "60", false},
               {D::kIdGradosLatitud, "91", false},  {D::kIdGradosLongitud, "181", false},
               {D::kIdCota, "-25.5", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.texto);
    driver_->configuracionesBase = 0;
    a::Script s;
    s.SetText(D::kIdNombre, "G2").Click(D::kIdGeograficas).SetText(c.id, c.texto);
    if (c.aceptado) {
      Iniciar(s);
    } else {
      // The entries are checked before the height question, so a refusal shows one box only, and
      // the focus goes to the field at fault.
      s.Click(D::kIdIniciar).AnswerBox(IDOK).Do([&] { EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.id); });
      s.Close().AnswerBox(IDOK);
    }
    Base(2, std::move(s));
    EXPECT_EQ(driver_->configuracionesBase, c.aceptado ? 1 : 0);
    Cajas();
  }
  // 90 degrees and a minute is no latitude either.
  driver_->configuracionesBase = 0;
  a::Script s;
  s.SetText(D::kIdNombre, "G3").Click(D::kIdGeograficas);
  // Both fields are within their own range, but 90 + 1/60 is about 90.017 degrees, so only a check
  // of the whole angle can refuse it.
  s.SetText(D::kIdGradosLatitud, "90").SetText(D::kIdMinutosLatitud, "1").Click(D::kIdIniciar).AnswerBox(IDOK);
  s.Close().AnswerBox(IDOK);
  Base(2, std::move(s));
  EXPECT_EQ(driver_->configuracionesBase, 0);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// In local coordinates without a way back, the base can only find its own
// position.
TEST_F(ConfiguracionBase, ALocalJobWithoutInverseOffersOnlyTheUnknownPosition) {
  struct Caso {
    const char* nombre;
    int tipoCoordenadas;
    bool inversa;
    bool otras;
  } casos[] = {{"projected", 2, false, true}, {"local with inverse", 3, true, true}, {"local without", 3, false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Without this the localisation loaded for the second case would still offer a way back in the
    // third.
    BorrarLocalizacionActiva();
    if (c.inversa) SistemaLocal();
    // Set after SistemaLocal because loading a localisation changes the type as well. The third
    // case is thus type 3 with no localisation active.
    gConfiguracion.TipoCoordenadas = c.tipoCoordenadas;
    CDlgPosicionBase dlg(nullptr);
    a::Script s;
    s.Do([&] {
      EXPECT_TRUE(a::IsEnabled(CDlgPosicionBase::kIdDesconocida));
      EXPECT_EQ(a::IsEnabled(CDlgPosicionBase::kIdFichero), c.otras);
      EXPECT_EQ(a::IsEnabled(CDlgPosicionBase::kIdManual), c.otras);
    });
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The bar's gear in base role, through the source choice and the point
// list to a started base.
TEST_F(ConfiguracionBase, TheGearOpensTheSourceChoiceAndThePointList) {
  // P7 is the second record, so reaching it takes the search and not the first line.
  root_.Write(kPuntos, "A1 1.000 2.000 3.000 \nP7 " + Texto(xReceptor_ + 5) + " " + Texto(yReceptor_) + " 650.000 \n");
  a::Script s;
  s.Click(CDlgPosicionBase::kIdFichero);
  Aceptar(s);
  s.Do([] { EXPECT_NE(a::FindDialog(CDlgBaseDesdeFichero::kPlantilla), nullptr); });
  // Accepting before a point has been searched for brings a box and keeps the list open. So do an
  // empty search text and one that matches nothing.
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 7, 10));
  s.Click(CDlgBaseDesdeFichero::kIdBuscar).AnswerBox(IDOK, M(1, 7, 5));
  s.SetText(CDlgBaseDesdeFichero::kIdBuscarTexto, "zz").Click(CDlgBaseDesdeFichero::kIdBuscar);
  s.AnswerBox(IDOK, M(1, 7, 9));
  // The search ignores case, and a hit leads straight on to the base set-up, whose name field the
  // next step reads.
  s.SetText(CDlgBaseDesdeFichero::kIdBuscarTexto, "p7").Click(CDlgBaseDesdeFichero::kIdBuscar);
  s.Do([] { EXPECT_EQ(a::Text(D::kIdNombre), "P7"); });
  Iniciar(s);
  a::Run(std::move(s));
  // Opens the screen through the registered hook, so the hook itself is tested too. The script is
  // already queued, as this call returns only after the last dialog has closed.
  AbrirPantallaReceptor(GanchosPantallasReceptor().posicionBase, nullptr);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_STREQ(gNombreBase, "P7");
  // Still the two points written above: a base taken from the list is not added again.
  EXPECT_EQ(ContarRegistrosFichero(kPuntos), 2);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Shows the three screens in both languages, upright and lying, looks for layout faults and takes
// a picture of each. The set-up is pictured twice, because its geographic fields replace the
// projected ones.
TEST_F(ConfiguracionBase, TheScreensFitBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  // Gives the point list a row to show.
  root_.Write(kPuntos, "A1 1.000 2.000 3.000 \n");
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    // Adds the layout check first and the picture second. The step keeps references to the current
    // case, so its script has to be played within the same round of the loop.
    auto Comprobar = [&](a::Script& s, const std::string& png) {
      s.Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      });
      s.Capture(Png(png + nombre));
    };
    {
      CDlgPosicionBase dlg(nullptr);
      a::Script s;
      Comprobar(s, "screen-base-source-");
      s.Close();
      a::Run(std::move(s));
      dlg.DoModal();
    }
    {
      CDlgBaseDesdeFichero dlg(nullptr);
      a::Script s;
      Comprobar(s, "screen-base-from-file-");
      s.Close();
      a::Run(std::move(s));
      dlg.DoModal();
    }
    a::Script s;
    Comprobar(s, "screen-base-setup-projected-");
    s.Click(D::kIdGeograficas);
    Comprobar(s, "screen-base-setup-geographic-");
    // Leaving the set-up without a start brings a box, which the other two screens do not.
    s.Close().AnswerBox(IDOK);
    Base(2, std::move(s));
    Cajas();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

}  // namespace
