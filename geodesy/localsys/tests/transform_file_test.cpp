/*
 * Writes localisation files through the models and reads them back, then feeds the reader
 * hand-written ".ntr" and ".TRF" texts, sound and damaged. Files live under a TempRoot, which the
 * tests fill with "/" paths while the code under test gets "\\" paths. Results are gathered in a
 * Leido through Leer. Where numbers went through text, the tolerances follow the number of
 * decimals written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geodesy/localsys/plane_models.h"
#include "geodesy/localsys/spatial_models.h"
#include "geodesy/localsys/transform_file.h"
#include "geodesy/localsys/translation_models.h"
#include "platform/testing/temp_root.h"

using plat::testing::TempRoot;

namespace {

// Three used points that a plane Helmert cannot fit exactly, and a fourth, unused one whose target
// (1, 1) would ruin the fit if it were counted. Target heights stay undefined, which a plane model
// must accept.
void Lista(CListaPuntosControl& lista) {
  const double p[4][4] = {{0, 0, 100.0, 200.0}, {10, 0, 110.0, 201.0}, {0, 10, 99.3, 210.0}, {5, 5, 1, 1}};
  const char* nombres[4] = {"P1", "P2", "P3", "OFF"};
  for (int i = 0; i < 4; ++i) {
    CPuntoControl c;
    c.FijarNombre(nombres[i]);
    c.FijarOrigen(p[i][0], p[i][1], 10.0);
    c.FijarDestino(p[i][2], p[i][3], kNoDefinido);
    c.FijarUsado(i < 3);
    lista.Anadir(c);
  }
}

// The type starts at -2 because -1 is a real answer, given for an unknown name; -2 would show that
// the reader did not set it.
struct Leido {
  bool ok;
  int tipo = -2;
  bool porParametros = false;
  CListaPuntosControl puntos;
  CVectorBloques<double> directos, inversos;
};

void Leer(Leido& r, const char* ruta) {
  r.ok = LeerFicheroTransformacion(&r.tipo, &r.porParametros, &r.puntos, &r.directos, &r.inversos, ruta);
}

}  // namespace

TEST(LocalisationFile, FittedModelWritesAndReadsBack) {
  TempRoot root;
  // Writing this file makes the folder exist. The folder "missing", used at the end, is not made,
  // so saving there has to fail.
  root.Write("/Msl/j/keep.txt", "");
  CListaPuntosControl lista;
  Lista(lista);
  CHelmert2D m(&lista);
  ASSERT_TRUE(m.Ajustar());
  ASSERT_TRUE(m.GrabarFichero("\\Msl\\j\\site.ntr"));
  const std::string texto = root.Read("/Msl/j/site.ntr");
  // The text stops inside the rotation value, so its last decimals are not pinned. The shift
  // 100.075 follows from the centroids: 103.1 - 0.9925 * 3.33333 + 0.085 * 3.33333.
  const std::string esperado =
      "[Type]\n2D Helmert (4-parameter similarity transformation)\n[Parameters]\n100.07500\n200.07500\n"
      "-0.0854338497974";
  EXPECT_EQ(texto.substr(0, esperado.size()), esperado);
  // The four non-zero residuals are 0.075 in size, so the squares add up to 0.0225; over three
  // points that is sqrt(0.0075) = 0.0866.
  EXPECT_NE(texto.find("[MSE]\n3D 0.00000 H 0.08660 V 0.00000\n"), std::string::npos) << texto;
  // Three points give six equations for four unknowns, so the same sum is divided by 2:
  // sqrt(0.01125) = 0.10607.
  EXPECT_NE(texto.find("[Standard Deviation]\n0.10607\n[Max X Residual]\n0.07500 (Control Point P1)\n"),
            std::string::npos);
  EXPECT_EQ(texto.find("[Max Z Residual]"), std::string::npos);  // a plane model
  EXPECT_NE(texto.find("[Control Points]\n4\n[Point Used HControl VControl"), std::string::npos);
  // The unused point is still written. After the name come the used flag 0 and the two control
  // flags, the source, the target with "?" for its height, and three "?" for residuals it does not
  // have.
  EXPECT_NE(texto.find("\nOFF 0 1 1 5.00000 5.00000 10.00000 1.00000 1.00000 ? ? ? ?\n"), std::string::npos);

  Leido r;
  Leer(r, "\\Msl\\j\\site.ntr");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.tipo, kHelmert2D);
  EXPECT_FALSE(r.porParametros);
  ASSERT_EQ(static_cast<std::size_t>(r.directos.Numero()), 4u);
  ASSERT_EQ(r.inversos.Numero(), 4);
  double v[4];
  m.ObtenerVector(v);
  // Shifts are written with five decimals, hence 1e-5 here; the rotation and scale carry more
  // digits and are held to 1e-14 below.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(r.directos[i], v[i], 1e-5);
  EXPECT_NEAR(r.directos[2], std::atan2(-0.085, 0.9925), 1e-14);
  EXPECT_NEAR(r.directos[3], std::hypot(-0.085, 0.9925), 1e-14);
  ASSERT_EQ(r.puntos.NumeroElementos(), 4);
  // P1 has source (0, 0), so it is computed as the shift itself, 100.075, against a target of 100.
  // The sign is computed minus given.
  EXPECT_NEAR(r.puntos.Elemento(0).ResiduoX(), 0.075, 1e-9);
  EXPECT_FALSE(r.puntos.Elemento(3).Usado());

  // A later write failure keeps the file as it was.
  EXPECT_FALSE(m.GrabarFichero("\\Msl\\missing\\site.ntr"));
  EXPECT_EQ(root.Read("/Msl/j/site.ntr"), texto);
}

TEST(LocalisationFile, ModelsFromParametersRoundTrip) {
  TempRoot root;
  root.Write("/Msl/keep.txt", "");
  // Each case owns its model, which is deleted at the end of its turn in the loop. The values are
  // listed in file order, which is also the constructor's order for these models.
  struct Case {
    const char* what;
    CTransformacionLocal* modelo;
    int tipo;
    std::vector<double> valores;
  };
  const double p8[8] = {1.0001, 0.0002, 12.5, -0.0003, 0.9998, -7.25, 1e-7, -2e-7};
  Case cases[] = {
      {"translations 2D", new CTraslaciones(kTraslacionPlana, 1.5, -2.5, 0), kTraslaciones2D, {1.5, -2.5}},
      {"translations 3D", new CTraslaciones(kTraslacionEspacial, 1.5, -2.5, 0.75), kTraslaciones3D, {1.5, -2.5, 0.75}},
      {"helmert 2D", new CHelmert2D(10, 20, 0.001, 1.00001), kHelmert2D, {10, 20, 0.001, 1.00001}},
      {"affine", new CAfin2D(10, 20, 0.001, -0.0002, 1.00001, 0.99999), kAfin2D, {10, 20, 0.001, -0.0002, 1.00001, 0.99999}},
      {"projective", new CProyectiva2D(p8), kProyectiva2D, std::vector<double>(p8, p8 + 8)},
      {"helmert 3D", new CHelmert3D(1, 2, 3, 1e-5, -2e-5, 3e-5, 1.000002), kHelmert3D, {1, 2, 3, 1e-5, -2e-5, 3e-5, 1.000002}},
      {"bursa-wolf", new CBursaWolf3D(1, 2, 3, 1e-5, -2e-5, 3e-5, 1.000002), kBursaWolf3D, {1, 2, 3, 1e-5, -2e-5, 3e-5, 1.000002}},
      {"helmert + offset", new CHelmert2D1D(10, 20, 0.001, 1.00001, 2.5), kHelmert2D1D, {10, 20, 0.001, 1.00001, 2.5}},
      {"helmert + slopes", new CHelmert2D1DPendientes(10, 20, 0.001, 1.00001, 450000, 4400000, 2.5, 0.001, -0.002),
       kHelmert2D1DPendientes, {10, 20, 0.001, 1.00001, 450000, 4400000, 2.5, 0.001, -0.002}},
  };
  for (auto& c : cases) {
    ASSERT_TRUE(c.modelo->GrabarFichero("\\Msl\\p.ntr")) << c.what;
    const std::string texto = root.Read("/Msl/p.ntr");
    // A model made from parameters has no points to fit the other way round, so its inverse
    // section holds "?".
    EXPECT_NE(texto.find("[Inverse Parameters]\n?\n"), std::string::npos) << c.what;
    EXPECT_EQ(texto.substr(texto.size() - 2), "\n?") << c.what;  // no line end after the "?"
    Leido r;
    Leer(r, "\\Msl\\p.ntr");
    ASSERT_TRUE(r.ok) << c.what;
    EXPECT_EQ(r.tipo, c.tipo) << c.what;
    EXPECT_TRUE(r.porParametros) << c.what;
    EXPECT_TRUE(r.inversos.Numero() == 0) << c.what;
    ASSERT_EQ(static_cast<std::size_t>(r.directos.Numero()), c.valores.size()) << c.what;
    // Values above 10 in size get a slack of 1e-5 for the five decimals written. The others must
    // match to 1e-12, which shifts such as 2.5 or 0.75 do because five decimals hold them exactly.
    for (std::size_t i = 0; i < c.valores.size(); ++i)
      EXPECT_NEAR(r.directos[i], c.valores[i], 1e-12 + 1e-5 * (std::fabs(c.valores[i]) > 10)) << c.what << i;

    // The skeleton has the parameters and fixed empty sections.
    ASSERT_TRUE(c.modelo->GrabarFicheroVacio("\\Msl\\v.ntr"));
    const std::string vacio = root.Read("/Msl/v.ntr");
    // A point count of 0 is what makes the reader accept the file without any point lines.
    EXPECT_NE(vacio.find("[Max Z Residual]\n?\n[Control Points]\n0\n[Point Used XSource"), std::string::npos);
    Leido rv;
    Leer(rv, "\\Msl\\v.ntr");
    EXPECT_TRUE(rv.ok) << c.what;
    EXPECT_EQ(static_cast<std::size_t>(rv.directos.Numero()), c.valores.size()) << c.what;
    delete c.modelo;
  }
}

TEST(LocalisationFile, ReaderRefusesDamagedFiles) {
  TempRoot root;
  // Walks the reader through its full path: two forward values, two inverse values ended by the
  // next section, a section that is skipped, then a count, a header and one point line.
  const std::string bueno =
      "[Type]\n2D Traslations\n[Parameters]\n1.5\n2.5\n[Inverse Parameters]\n-1.5\n-2.5\n[MSE]\n?\n"
      "[Control Points]\n1\n[Point ...]\nA 1 1 1 0 0 ? 1.5 2.5 ? ? ? ?";  // last line without a line end
  struct Case {
    const char* what;
    std::string texto;
    bool ok;
  } cases[] = {
      {"sound", bueno, true},
      {"windows line ends", "[Type]\r\n2D Traslations\r\n[Parameters]\r\n1.5\r\n2.5\r\n[Inverse Parameters]\r\n?\r\n"
                            "[Control Points]\r\n0\r\n[Point]\r\n?", true},
      {"forward section is ?", "[Type]\n2D Traslations\n[Parameters]\n?\n[Inverse Parameters]\n?\n[Control Points]\n0\n", false},
      {"one forward value", "[Type]\n2D Traslations\n[Parameters]\n1\n[Inverse Parameters]\n?\n[Control Points]\n0\n", false},
      {"empty line in values", "[Type]\n2D Traslations\n[Parameters]\n1\n\n2\n[Inverse Parameters]\n?\n[Control Points]\n0\n", false},
      {"damaged value", "[Type]\n2D Traslations\n[Parameters]\n1\n2x\n[Inverse Parameters]\n?\n[Control Points]\n0\n", false},
      {"empty type line", "[Type]\n\n[Parameters]\n1\n2\n[Inverse Parameters]\n?\n[Control Points]\n0\n", false},
      {"no control section", "[Type]\n2D Traslations\n[Parameters]\n1\n2\n[Inverse Parameters]\n?\n", false},
      {"fewer point lines than counted", "[Type]\n2D Traslations\n[Parameters]\n1\n2\n[Inverse Parameters]\n?\n"
                                         "[Control Points]\n3\n[h]\nA 1 1 1 0 0 ? 1 2 ? ? ? ?\n", false},
  };
  // Damage is refused, not repaired. A "?" or an empty line among the forward values is taken as a
  // bad number, "2x" fails on its tail, and a count of 3 with one point line runs out of text at
  // the second point.
  for (const auto& c : cases) {
    root.Write("/Msl/t.ntr", c.texto);
    Leido r;
    Leer(r, "\\Msl\\t.ntr");
    EXPECT_EQ(r.ok, c.ok) << c.what;
  }
  root.Write("/Msl/t.ntr", bueno);
  Leido r;
  Leer(r, "\\Msl\\t.ntr");
  ASSERT_EQ(r.puntos.NumeroElementos(), 1);
  // Shows that the last line is read in full although no line end follows it.
  EXPECT_EQ(r.puntos.Elemento(0).YDestino(), 2.5);
  // An unknown type name is not an error in a ".ntr" file: the read succeeds and the type is -1,
  // so callers have to look at both.
  root.Write("/Msl/u.ntr", "[Type]\nSomething else\n[Parameters]\n1\n2\n[Inverse Parameters]\n?\n[Control Points]\n0\n");
  Leer(r, "\\Msl\\u.ntr");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.tipo, -1);
  Leer(r, "\\Msl\\none.ntr");
  EXPECT_FALSE(r.ok);
}

// Legacy files hold a short name and then bare coefficients, which the reader turns into the
// parameters the models use. The expected values repeat that conversion by hand for the Helmert
// and affine cases; the seven-parameter case only changes order. Extensions and names vary in case
// on purpose.
TEST(LocalisationFile, LegacyFilesOfEachKind) {
  TempRoot root;
  const double a = 0.9998, b = 0.0125;
  struct Case {
    const char* ruta;
    std::string texto;
    int tipo;
    std::vector<double> directos;
  } cases[] = {
      {"\\Msl\\h.trf", "helmert\n0.9998\n0.0125\n100\n200\n", kHelmert2D,
       {100, 200, std::atan2(b, a), std::hypot(a, b)}},
      {"\\Msl\\a.TRF", "Afin\n1.01\n0.02\n-0.03\n0.99\n5\n6\n", kAfin2D,
       {5, 6, -std::atan2(-0.03, 1.01), std::atan2(0.02, 0.99) + std::atan2(-0.03, 1.01), std::hypot(1.01, -0.03),
        std::hypot(0.02, 0.99)}},
      {"\\Msl\\o.Trf", "OchoParametros\n1\n2\n3\n4\n5\n6\n7\n8\n", kProyectiva2D, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"\\Msl\\s.TRF", "SIETEPARAMETROS\r\n1.00001\r\n0.1\r\n0.2\r\n0.3\r\n10\r\n20\r\n30", kHelmert3D,
       {10, 20, 30, 0.1, 0.2, 0.3, 1.00001}},
  };
  for (const auto& c : cases) {
    // Skips the five characters of "\Msl\" so that the bare file name can be put behind the "/"
    // form of the folder.
    root.Write(std::string("/Msl/") + (c.ruta + 5), c.texto);
    Leido r;
    // One point is put in beforehand to show that a legacy read does not empty the list.
    CPuntoControl previo;
    previo.FijarNombre("KEEP");
    r.puntos.Anadir(previo);
    Leer(r, c.ruta);
    ASSERT_TRUE(r.ok) << c.ruta;
    EXPECT_EQ(r.tipo, c.tipo);
    EXPECT_TRUE(r.porParametros);
    EXPECT_EQ(r.puntos.NumeroElementos(), 1);  // the list is left alone
    ASSERT_EQ(static_cast<std::size_t>(r.directos.Numero()), c.directos.size()) << c.ruta;
    for (std::size_t i = 0; i < c.directos.size(); ++i) EXPECT_NEAR(r.directos[i], c.directos[i], 1e-15) << c.ruta;
  }
  // The legacy Helmert reading equals the model's own formula.
  Leido r;
  Leer(r, "\\Msl\\h.trf");
  CHelmert2D m(r.directos[0], r.directos[1], r.directos[2], r.directos[3]);
  double X, Y, Z;
  ASSERT_TRUE(m.Transformar(&X, &Y, &Z, 30, 40, 0));
  // With these numbers X = 29.994 + 0.5 + 100 = 130.494 and Y = 39.992 - 0.375 + 200 = 239.617. A
  // wrong sign in the rotation would swap the signs of the 0.5 and 0.375 terms.
  EXPECT_NEAR(X, a * 30 + b * 40 + 100, 1e-12);
  EXPECT_NEAR(Y, a * 40 - b * 30 + 200, 1e-12);

  // In turn: one value short, an empty line where a value is due, and a first line that is no
  // legacy name.
  for (const char* malo : {"Helmert\n1\n2\n3\n", "Helmert\n1\n\n3\n4\n", "Traslaciones\n1\n2\n"}) {
    root.Write("/Msl/bad.trf", malo);
    Leer(r, "\\Msl\\bad.trf");
    EXPECT_FALSE(r.ok) << malo;
  }
}

TEST(LocalisationFile, TypeNames) {
  int t;
  TipoTransformacionDesdeNombre(&t, "3d bursa-wolf (simplified 7-parameter similarity transformation)");
  EXPECT_EQ(t, kBursaWolf3D);
  TipoTransformacionDesdeNombre(&t, "afin");
  EXPECT_EQ(t, kAfin2D);
  // This name is also the beginning of the "offset and slopes" name, so the comparison has to
  // cover the whole text.
  TipoTransformacionDesdeNombre(&t, "2D1D Helmert + Vertical offset");
  EXPECT_EQ(t, kHelmert2D1D);
  TipoTransformacionDesdeNombre(&t, "?");
  EXPECT_EQ(t, -1);
  // The two bytes are capital and small accented A in Latin-1, so case folding must go beyond
  // ASCII.
  EXPECT_EQ(CompararSinMayusculas("\xC1rbol", "\xE1RBOL"), 0);
}
