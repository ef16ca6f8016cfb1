#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/files.h"
#include "platform/testing/temp_root.h"
#include "platform/testing/unreadable_file.h"
#include "road/normalizacion_transversales.h"
#include "road/transversales.h"
#include "shell/message_catalogue.h"
#include "shell/testing/shipped_catalogue.h"

namespace {

class Secciones : public testing::Test {
 protected:
  void SetUp() override {
    shell_testing::InstallShippedCatalogues(raiz_);
    raiz_.Write("\\Transversales\\leeme.txt", "");
  }
  plat::testing::TempRoot raiz_;
  shell_testing::CatalogueGuard guarda_;
};

PuntoTransversal P(double pk, double o, double z, const char* c = "") {
  PuntoTransversal p;
  p.PK = pk;
  p.Desplazamiento = o;
  p.Cota = z;
  std::snprintf(p.Codigo, sizeof p.Codigo, "%s", c);
  return p;
}

TEST_F(Secciones, IndexOfACrlfFile) {
  const std::string l1 = " 100.000   -5.000   99.900 B1\r\n";
  const std::string l2 = " 100.000    5.000   99.700 B2\r\n";
  const std::string l3 = " 100.00005 0.000 100.000 EJE\r\n";
  const std::string l4 = "\r\n";
  const std::string l5 = " 120.000    0.000  101.000 EJE\r\n";
  raiz_.Write("\\Transversales\\a.tra", l1 + l2 + l3 + l4 + l5);
  CTransversales t;
  ASSERT_EQ(t.CrearIndice("\\Transversales\\a.tra"), 1);
  ASSERT_EQ(t.NumeroTransversales(), 3);  // the index compares stations exactly
  const std::string bin = raiz_.Read("\\Transversales\\a.bin");
  ASSERT_EQ(bin.size(), 48u);
  struct Esperado {
    double pk;
    int posicion, lineas;
  } esperado[] = {{100.0, 0, 2},
                  {100.00005, static_cast<int>(l1.size() + l2.size()), 1},
                  {120.0, static_cast<int>(l1.size() + l2.size() + l3.size() + l4.size()), 1}};
  for (int i = 0; i < 3; ++i) {
    double pk;
    std::int32_t pos, n;
    std::memcpy(&pk, bin.data() + 16 * i, 8);
    // Little-endian on disk: byte 8 is the position's lowest byte.
    pos = static_cast<unsigned char>(bin[16 * i + 8]) | static_cast<unsigned char>(bin[16 * i + 9]) << 8;
    n = static_cast<unsigned char>(bin[16 * i + 12]);
    EXPECT_EQ(pk, esperado[i].pk);
    EXPECT_EQ(pos, esperado[i].posicion);
    EXPECT_EQ(n, esperado[i].lineas);
  }
  CTransversales u;
  ASSERT_EQ(u.LeerIndice("\\Transversales\\a.tra"), 1);
  ASSERT_EQ(u.NumeroTransversales(), 3);
  CVectorBloques<PuntoTransversal> seccion;
  ASSERT_EQ(u.LeerTransversal(seccion, "\\Transversales\\a.tra", 100.0), 1);
  ASSERT_EQ(seccion.Numero(), 2);
  EXPECT_STREQ(seccion[1].Codigo, "B2");  // no '\r' in the code
  seccion.Vaciar();
  ASSERT_EQ(u.LeerTransversalCercana(seccion, "\\Transversales\\a.tra", 112), 1);
  ASSERT_EQ(seccion.Numero(), 1);
  EXPECT_EQ(seccion[0].PK, 120.0);
  EXPECT_EQ(u.LeerTransversal(seccion, "\\Transversales\\a.tra", 110), 0);
  // For the queries the two stations are one section.
  CTransversales q;
  q.LeerFichero("\\Transversales\\a.tra");
  EXPECT_EQ(q.ExistePK(100.00003), 1);
  double z;
  ASSERT_EQ(q.CotaEnTransversal(z, 100.0, 0.0, nullptr), 1);
  EXPECT_NEAR(z, 100.0, 1e-9);
}

TEST_F(Secciones, Queries) {
  CTransversales t;
  auto& p = t.Puntos();
  for (const auto& x : {P(0, -5, 99.9), P(0, 0, 100.0), P(0, 5, 99.7), P(20, -10, 95), P(20, -5, 99), P(20, 0, 100),
                        P(20, 5, 99.5, "B"), P(40, 0, 101), P(40, 5, 100.5, "B")})
    p.Anadir(x);
  struct Cota {
    double pk, o;
    int resultado;
    double z;
  } cotas[] = {{0, 5, 1, 99.7}, {0, -5, 1, 99.9}, {0, 2.5, 1, 99.85}, {0, 6, -1, 0}, {0, -5.0001, -1, 0}};
  for (const auto& c : cotas) {
    double z = 0;
    TextosTransversal tx;
    EXPECT_EQ(t.CotaEnTransversal(z, c.pk, c.o, &tx), c.resultado) << c.o;
    if (c.resultado == 1) {
      EXPECT_NEAR(z, c.z, 1e-9);
    } else {
      EXPECT_STREQ(tx.linea1, ObtenerMensaje(2, 9, 236));
      EXPECT_STREQ(tx.linea2, ObtenerMensaje(2, 9, 237));
    }
  }
  // Between sections: linear in station.
  double z;
  int interp = -1;
  ASSERT_EQ(t.CotaEnPKDesplazamiento(z, 10, 5, interp, nullptr), 1);
  EXPECT_EQ(interp, 1);
  EXPECT_NEAR(z, (99.7 + 99.5) / 2, 1e-9);
  ASSERT_EQ(t.CotaEnPKDesplazamiento(z, 30, 0, interp, nullptr), 1);
  EXPECT_NEAR(z, 100.5, 1e-9);
  // Outside the offset range at the next section: -1 passed on.
  EXPECT_EQ(t.CotaEnPKDesplazamiento(z, 30, -3, interp, nullptr), -1);

  // Previous and next, without and with an index.
  double s;
  ASSERT_EQ(t.PKAnterior(20, s, nullptr), 1);
  EXPECT_EQ(s, 0);
  ASSERT_EQ(t.PKSiguiente(20, s, nullptr), 1);
  EXPECT_EQ(s, 40);
  ASSERT_EQ(t.PKAnterior(0, s, nullptr), 1);  // without an index: its own station
  EXPECT_EQ(s, 0);
  TextosTransversal tx;
  EXPECT_EQ(t.PKSiguiente(41, s, &tx), 0);
  EXPECT_STREQ(tx.linea1, ObtenerMensaje(2, 9, 232));
  EXPECT_EQ(t.PKMasCercano(12), 20);
  EXPECT_EQ(t.PKMasCercano(10), 0);
  int i = -1;
  ASSERT_EQ(t.BuscarPK(40, i, 0, p.Numero() - 1), 1);
  EXPECT_EQ(i, 7);

  t.GrabarFichero("\\Transversales\\q.tra");
  CTransversales con;
  con.LeerFichero("\\Transversales\\q.tra");
  con.CrearIndice("\\Transversales\\q.tra");
  EXPECT_EQ(con.PKAnterior(0, s, &tx), 0);  // with the index the first section has none before it
  EXPECT_STREQ(tx.linea1, ObtenerMensaje(2, 9, 230));
  ASSERT_EQ(con.PKSiguiente(0, s, nullptr), 1);
  EXPECT_EQ(s, 20);

  // Cross fall under an offset.
  double h, pend, cb, db;
  ASSERT_EQ(t.PendienteEnTransversal(h, pend, cb, db, 20, -7, nullptr), 1);
  EXPECT_NEAR(pend, -80, 1e-9);
  EXPECT_EQ(db, -5);
  EXPECT_EQ(cb, 99);
  EXPECT_NEAR(h, -1, 1e-9);
  ASSERT_EQ(t.PendienteEnTransversal(h, pend, cb, db, 20, -10, nullptr), 1);
  EXPECT_EQ(db, -10);
  EXPECT_NEAR(h, -5, 1e-9);
  ASSERT_EQ(t.PendienteEnTransversal(h, pend, cb, db, 20, -5, nullptr), 1);
  EXPECT_EQ(db, -5);
  // At a code, interpolated between two sections.
  ASSERT_EQ(t.PendienteEnPKCodigo(h, pend, cb, db, 30, "b", 1, interp, nullptr), 1);
  EXPECT_EQ(interp, 1);
  EXPECT_NEAR(pend, -10, 1e-9);
  EXPECT_EQ(t.PendienteEnPKCodigo(h, pend, cb, db, 10, "B", 1, interp, &tx), 0);
  EXPECT_STREQ(tx.linea1, ObtenerMensaje(2, 9, 246));
}

TEST_F(Secciones, NormalisationRenumbers) {
  const char* ruta = "\\Transversales\\n.tra";
  // A good first section is left alone, later sections whatever they hold.
  raiz_.Write(ruta, "10 -5 1 A\n10 0 2 E\n10 5 3 A\n20 -5 1\n20 -5 1\n");
  const std::string bueno = raiz_.Read(ruta);
  OrdenarFicheroTransversales(ruta);
  EXPECT_EQ(raiz_.Read(ruta), bueno);
  EXPECT_FALSE(plat::FileExists("\\Transversales\\n.tmp"));

  // A repeated code on the left, a section without axis point, a second
  // point at the axis, and a station in two groups of lines.
  const std::string entrada =
      "10 -10 1 a\n10 -5 2 a\n10 0 3\n10 5 4 b\n10 0 3.5 x\n"
      "20 -6 1\n20 -3 2\n20 2 3\n20 4 4\n"
      "30 0.005 5 e\n"
      "10 8 9 z\n";
  raiz_.Write(ruta, entrada);
  raiz_.Write("\\Transversales\\n.bin", "old");
  OrdenarFicheroTransversales(ruta);
  EXPECT_EQ(raiz_.Read("\\Transversales\\n.tmp"), entrada);
  EXPECT_FALSE(plat::FileExists("\\Transversales\\n.bin"));
  CTransversales t;
  ASSERT_EQ(t.LeerFichero(ruta), 11);  // every point kept
  std::string codigos;
  int veces10 = 0;
  double anterior = -1;
  for (int i = 0; i < t.Puntos().Numero(); ++i) {
    codigos += t.Puntos()[i].Codigo;
    codigos += ",";
    if (t.Puntos()[i].PK == 10) ++veces10;
    EXPECT_GE(t.Puntos()[i].PK, anterior);
    anterior = t.Puntos()[i].PK;
  }
  EXPECT_EQ(veces10, 6);  // the second group is not written twice
  // 10: -10 2, -5 1, 0 0 (axis), 0 1 (the second axis point), 5 2, 8 3.
  EXPECT_EQ(codigos, "2,1,0,1,2,3,2,1,1,2,0,");
}

TEST_F(Secciones, NormalisationWriteFailureKeepsTheFile) {
  const char* ruta = "\\Transversales\\m.tra";
  const std::string entrada = "10 -5 1 a\n10 5 2 a\n10 -4 2\n";
  raiz_.Write(ruta, entrada);
  // A folder where the work copy should go makes the rewrite fail early.
  CreateDirectory("\\Transversales\\m.tmp");
  OrdenarFicheroTransversales(ruta);
  EXPECT_EQ(raiz_.Read(ruta), entrada);
  EXPECT_EQ(ComprobarCodigosTransversal(ruta), 1);
}

// A section put in place of the file's own at its station: the others stay,
// a missing file starts anew, and a file that cannot be read is never
// replaced by the new section alone.
TEST_F(Secciones, ReplacingASectionKeepsTheOthersAndNeverAFileItCouldNotRead) {
  const char* ruta = "\\Transversales\\r.tra";
  const std::string original = "  10.000   -5.000   99.000 A\r\n  20.000   -4.000   98.000 A\r\n  20.000    4.000   98.500 B\r\n";
  CVectorBloques<PuntoTransversal> nuevos(128);
  nuevos.Anadir(P(20.0004, 3, 97));
  nuevos.Anadir(P(20.0004, -2, 96));

  raiz_.Write(ruta, original);
  {
    plat::testing::UnreadableFile bloqueo(raiz_, ruta);
    if (!bloqueo.Effective()) GTEST_SKIP() << "the file stays readable here";
    CTransversales t;
    EXPECT_EQ(t.LeerFicheroComprobado(ruta), -1);
    EXPECT_EQ(t.ReemplazarTransversal(nuevos, 20, ruta), 0);
  }
  EXPECT_EQ(raiz_.Read(ruta), original);
  EXPECT_FALSE(plat::FileExists("\\Transversales\\r.bin"));

  CTransversales t;
  ASSERT_EQ(t.ReemplazarTransversal(nuevos, 20, ruta), 1);
  EXPECT_EQ(raiz_.Read(ruta), "  10.000   -5.000   99.000 A\n  20.000   -2.000   96.000 \n  20.000    3.000   97.000 \n");
  EXPECT_EQ(t.NumeroTransversales(), 2);
  // No points: the station's section goes.
  ASSERT_EQ(t.ReemplazarTransversal(CVectorBloques<PuntoTransversal>(128), 20.0004, ruta), 1);
  EXPECT_EQ(raiz_.Read(ruta), "  10.000   -5.000   99.000 A\n");

  const char* nueva = "\\Transversales\\nueva.tra";
  EXPECT_EQ(t.LeerFicheroComprobado(nueva), 0);
  ASSERT_EQ(t.ReemplazarTransversal(nuevos, 20, nueva), 1);
  EXPECT_EQ(raiz_.Read(nueva), "  20.000   -2.000   96.000 \n  20.000    3.000   97.000 \n");
}

}  // namespace
