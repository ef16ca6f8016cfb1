#include <gtest/gtest.h>

#include <string>

#include "platform/core/msgbox.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"

namespace {

struct Contador {
  static inline int vivos = 0;
  int valor = 0;
  Contador() { ++vivos; }
  Contador(const Contador& o) : valor(o.valor) { ++vivos; }
  Contador& operator=(const Contador&) = default;
  ~Contador() { --vivos; }
};

std::vector<std::string> Textos() {
  std::vector<std::string> r;
  for (const auto& m : plat::RecordedMessageBoxes()) r.push_back(m.text);
  return r;
}

class VectorBloques : public ::testing::Test {
 protected:
  void SetUp() override { plat::ClearRecordedMessageBoxes(); }
};

TEST_F(VectorBloques, BlockSizeIsThePowerOfTwoFrom128) {
  struct Caso {
    int pedido, tamano, desplazamiento;
  } casos[] = {{0, 128, 7}, {100, 128, 7}, {128, 128, 7}, {129, 256, 8}, {1000, 1024, 10}};
  for (const Caso& c : casos) {
    CVectorBloques<int> v(c.pedido);
    EXPECT_EQ(v.TamanoBloque(), c.tamano) << c.pedido;
    EXPECT_EQ(v.Desplazamiento(), c.desplazamiento) << c.pedido;
    int t = 0, d = 0;
    CVectorBloques<int>::CalcularTamanoBloque(c.pedido, t, d);
    EXPECT_EQ(t, c.tamano);
    EXPECT_EQ(d, c.desplazamiento);
  }
}

TEST_F(VectorBloques, BlocksAndTableGrowOnlyWhenAppendsReachThem) {
  CVectorBloques<int> v(128);
  EXPECT_EQ(v.TamanoTabla(), 0);
  for (int i = 0; i < 128; ++i) ASSERT_EQ(v.Anadir(i), i);
  EXPECT_EQ(v.TamanoTabla(), 128);
  EXPECT_TRUE(v.BloqueCreado(0));
  EXPECT_FALSE(v.BloqueCreado(1));
  const int* primero = &v.Elemento(0);
  v.Anadir(128);
  EXPECT_TRUE(v.BloqueCreado(1));
  for (int i = 129; i < 128 * 128; ++i) v.Anadir(i);
  EXPECT_EQ(v.TamanoTabla(), 128);
  v.Anadir(128 * 128);
  EXPECT_EQ(v.TamanoTabla(), 160);
  EXPECT_EQ(&v.Elemento(0), primero);  // elements never move
  for (int i = 0; i < v.Numero(); i += 997) ASSERT_EQ(v.Elemento(i), i);
  EXPECT_TRUE(Textos().empty());
}

TEST_F(VectorBloques, OutOfRangeReadsGiveAFreshEmptyElementAndOneMessage) {
  CVectorBloques<std::string> v;
  v.Anadir("a");
  v.Anadir("b");
  struct Caso {
    int indice;
    bool existente;
    const char* mensaje;
  } casos[] = {{2, false, kTextoSubindiceInvalido}, {-1, false, kTextoSubindiceInvalido},
               {3, true, kTextoElementoNoExiste}, {-1, true, kTextoElementoNoExiste}};
  for (const Caso& c : casos) {
    plat::ClearRecordedMessageBoxes();
    std::string& e = c.existente ? v.ElementoExistente(c.indice) : v.Elemento(c.indice);
    EXPECT_EQ(e, "");
    e = "written into the empty element";
    EXPECT_EQ(Textos(), std::vector<std::string>{c.mensaje}) << c.indice;
    EXPECT_EQ(v.Elemento(99), "") << "a write into the empty element must not persist";
  }
  EXPECT_EQ(v.Numero(), 2);
  EXPECT_EQ(v.Elemento(1), "b");
}

TEST_F(VectorBloques, EliminarRemovesOnlyRangesInsideTheVector) {
  auto siete = [] {
    CVectorBloques<int> v;
    for (int i = 0; i < 7; ++i) v.Anadir(i);
    return v;
  };
  CVectorBloques<int> v = siete();
  EXPECT_EQ(v.Eliminar(2, 3), 1);
  ASSERT_EQ(v.Numero(), 4);
  EXPECT_EQ((std::vector<int>{v[0], v[1], v[2], v[3]}), (std::vector<int>{0, 1, 5, 6}));
  EXPECT_TRUE(Textos().empty());

  struct Caso {
    int i, n;
  } malos[] = {{-1, 1}, {0, 0}, {2, -1}, {8, 1}, {5, 3}, {7, 1}};
  for (const Caso& c : malos) {
    CVectorBloques<int> w = siete();
    plat::ClearRecordedMessageBoxes();
    EXPECT_EQ(w.Eliminar(c.i, c.n), 0) << c.i << "," << c.n;
    EXPECT_EQ(w.Numero(), 7);
    EXPECT_EQ(Textos(), std::vector<std::string>{kTextoIndiceFueraDeRango});
  }
  CVectorBloques<int> w = siete();
  EXPECT_EQ(w.Eliminar(4, 3), 1);  // exactly up to the end
  EXPECT_EQ(w.Numero(), 4);
}

TEST_F(VectorBloques, ContiguoGathersEveryElementIntoOneBlock) {
  CVectorBloques<int> vacio;
  EXPECT_EQ(vacio.Contiguo(), nullptr);
  CVectorBloques<int> v(128);
  for (int i = 0; i < 300; ++i) v.Anadir(1000 - i);
  int* p = v.Contiguo();
  ASSERT_NE(p, nullptr);
  EXPECT_GE(v.TamanoBloque(), 512);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(p[i], 1000 - i);
  EXPECT_EQ(&v.Elemento(299), p + 299);
  v.Anadir(7);  // still usable after
  EXPECT_EQ(v.Elemento(300), 7);
}

TEST_F(VectorBloques, CopiesAreDeepAndEveryConstructedSlotIsDestroyed) {
  Contador::vivos = 0;
  {
    CVectorBloques<Contador> v(128);
    Contador c;
    for (int i = 0; i < 130; ++i) {
      c.valor = i;
      v.Anadir(c);
    }
    EXPECT_EQ(Contador::vivos, 1 + 2 * 128);  // two whole blocks plus the local
    CVectorBloques<Contador> copia(v);
    copia.Elemento(0).valor = -5;
    EXPECT_EQ(v.Elemento(0).valor, 0);
    EXPECT_EQ(copia.Elemento(129).valor, 129);
    v.LiberarBloques();
    EXPECT_EQ(v.Numero(), 0);
    EXPECT_EQ(v.Anadir(c), 0);  // usable again after its blocks were freed
  }
  EXPECT_EQ(Contador::vivos, 0);
}

TEST_F(VectorBloques, FixedTextsAreCutNeverOverrun) {
  CVectorBloques<TextoCorto> v;
  std::string largo(100, 'x');
  v.Anadir(largo.c_str());
  EXPECT_EQ(std::string(v.Elemento(0)), std::string(32, 'x'));
  v.Vaciar();
  EXPECT_EQ(v.Numero(), 0);
  EXPECT_TRUE(v.BloqueCreado(0));  // emptying keeps the blocks
}

}  // namespace
