#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/registry.h"
#include "platform/testing/temp_root.h"
#include "shell/alignment_settings.h"
#include "shell/registry_settings.h"

using plat::testing::TempRoot;

namespace {

// The raw value as the registry holds it.
bool Crudo(const char* sub, const char* nombre, DWORD& tipo, std::string& datos) {
  HKEY h = nullptr;
  std::string clave = std::string("Software\\Norvikas\\ZUPGPS\\") + sub;
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, clave.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
  BYTE b[256] = {};
  DWORD n = sizeof b;
  LONG r = RegQueryValueEx(h, nombre, nullptr, &tipo, b, &n);
  RegCloseKey(h);
  datos.assign(reinterpret_cast<char*>(b), n);
  return r == ERROR_SUCCESS;
}

void Poner(const char* sub, const char* nombre, DWORD tipo, const void* datos, DWORD n) {
  CValorRegistro v(sub, nombre);
  ASSERT_TRUE(v.Escribir(tipo, datos, n));
}

void PonerTexto(const char* sub, const char* nombre, const char* t) {
  Poner(sub, nombre, REG_SZ, t, static_cast<DWORD>(std::strlen(t) + 1));
}

TEST(RegistrySettings, DeclaringAMissingValueWritesItsDefault) {
  TempRoot root;
  EXPECT_EQ(DistClotoideEje(), 1.0);
  DWORD tipo = 0;
  std::string datos;
  ASSERT_TRUE(Crudo("Eje", "DistClotoide", tipo, datos));
  EXPECT_EQ(tipo, REG_SZ);
  EXPECT_EQ(std::string(datos.c_str()), "1.000");

  EXPECT_EQ(ToleranciaAngularEje(), 0.0001);
  ASSERT_TRUE(Crudo("Eje", "ToleranciaAngular", tipo, datos));
  EXPECT_EQ(std::string(datos.c_str()), "0.0001000000");  // three decimals would read back as zero

  EXPECT_EQ(IteracionesEncajeEje(), 256);
  ASSERT_TRUE(Crudo("Eje", "IteracionesEncaje", tipo, datos));
  EXPECT_EQ(tipo, REG_DWORD);

  {
    CParametroTexto norma(kSubclaveEje, kValorFicheroNorma, kFicheroNormaPorDefecto);
    EXPECT_STREQ(norma.Texto(), "ES-QOV3.DAT");
  }
  ASSERT_TRUE(Crudo("Eje", "FicheroNorma", tipo, datos));
  EXPECT_EQ(std::string(datos.c_str()), "ES-QOV3.DAT");
}

TEST(RegistrySettings, StoredValuesAreReadAndClampedOnlyWithARange) {
  TempRoot root;
  struct Caso {
    const char* almacenado;
    double minimo, maximo, esperado;
  } casos[] = {
      {"0.0001", 0.001, 100000.0, 0.001},
      {"500000", 0.001, 100000.0, 100000.0},
      {"12.5", 0.001, 100000.0, 12.5},
      {"-7.25", 0.0, 0.0, -7.25},  // minimum equal to maximum: no range
  };
  for (const Caso& c : casos) {
    PonerTexto("Eje", "Prueba", c.almacenado);
    EXPECT_EQ(CParametroReal("Eje", "Prueba", 1.0, c.minimo, c.maximo).Valor(), c.esperado) << c.almacenado;
  }

  PonerTexto("Eje", "Entero", "12");
  EXPECT_EQ(CParametroEntero("Eje", "Entero", 3).Valor(), 12);  // a text integer reads as a number
  DWORD v = 900;
  Poner("Eje", "Entero", REG_DWORD, &v, sizeof v);
  EXPECT_EQ(CParametroEntero("Eje", "Entero", 3, 0, 100).Valor(), 100);
  EXPECT_EQ(CParametroEntero("Eje", "Entero", 3).Valor(), 900);
  BYTE bin[2] = {1, 2};
  Poner("Eje", "Entero", REG_BINARY, bin, sizeof bin);
  EXPECT_EQ(CParametroEntero("Eje", "Entero", 3).Valor(), 3);  // unreadable: default, rewritten
  DWORD tipo = 0;
  std::string datos;
  ASSERT_TRUE(Crudo("Eje", "Entero", tipo, datos));
  EXPECT_EQ(tipo, REG_DWORD);
}

TEST(RegistrySettings, TextsLoseTheirQuotesAndChangesAreWrittenBack) {
  TempRoot root;
  PonerTexto("Eje", "FicheroNorma", "\"MI NORMA.DAT\"");
  {
    CParametroTexto t("Eje", "FicheroNorma", "ES-QOV3.DAT");
    EXPECT_STREQ(t.Texto(), "MI NORMA.DAT");
    std::strcpy(t.TextoModificable(), "OTRA.DAT");
  }  // the destructor writes the change
  EXPECT_STREQ(CParametroTexto("Eje", "FicheroNorma").Texto(), "OTRA.DAT");
  {
    CParametroTexto t("Eje", "FicheroNorma");
    std::strcpy(t.TextoModificable(), "TERCERA.DAT");
    EXPECT_STREQ(t.Texto(), "TERCERA.DAT");  // a pending change is written when read
    EXPECT_STREQ(CParametroTexto("Eje", "FicheroNorma").Texto(), "TERCERA.DAT");
  }
  EXPECT_STREQ(CParametroTexto("Eje", "SinDefecto").Texto(), "");
}

}  // namespace
