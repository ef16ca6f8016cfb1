#include <string>
#include <vector>

#include "shell/library_module.h"
#include "gnss/tests/gnss_fixture.h"

namespace {

using LibraryModule = GnssTest;

TEST_F(LibraryModule, LoadsLooksUpAndUnloads) {
  CModuloDLL m;
  EXPECT_FALSE(m.Cargado());
  EXPECT_EQ(m.ObtenerFuncion("Sumar"), nullptr);
  EXPECT_EQ(m.Descargar(), 1) << "nothing held";
  ASSERT_EQ(m.Cargar("\\Fmt\\TestPlugin.dll"), 1);
  auto sumar = reinterpret_cast<int (*)(int, int)>(m.ObtenerFuncion("Sumar"));
  ASSERT_NE(sumar, nullptr);
  EXPECT_EQ(sumar(2, 3), 5);
  EXPECT_EQ(m.ObtenerFuncion("NoSuchEntry"), nullptr);
  EXPECT_TRUE(Cajas().empty());
  // A library that does not load: the box, and nothing held.
  EXPECT_EQ(m.Cargar("\\Fmt\\Missing.dll"), 0);
  EXPECT_FALSE(m.Cargado());
  EXPECT_EQ(Cajas(), std::vector<std::string>{"No se puede cargar la librer\xed" "a"});
  ASSERT_EQ(m.Cargar("\\Fmt\\TestPlugin.dll"), 1);
  EXPECT_EQ(m.Descargar(), 1);
  EXPECT_FALSE(m.Cargado());
}

}  // namespace
