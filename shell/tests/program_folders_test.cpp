#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/msgbox.h"
#include "platform/core/registry.h"
#include "platform/core/sound.h"
#include "platform/core/debug.h"
#include "platform/testing/temp_root.h"
#include "shell/path_helpers.h"
#include "shell/program_folders.h"

using plat::testing::TempRoot;

namespace {

TEST(ProgramFolders, FoldersHangBelowTheProgramFolder) {
  FijarCarpetasAplicacion("\\Prog\\", "en");
  EXPECT_STREQ(gCarpetaMensajes, "\\Prog\\Msg\\en\\");
  EXPECT_STREQ(gCarpetaSonidos, "\\Prog\\Snd\\en\\");
  EXPECT_STREQ(gCarpetaDatos, "\\Prog\\Msl\\");
  EXPECT_STREQ(gCarpetaDatosIdioma, "\\Prog\\Msl\\en\\");
  EXPECT_STREQ(gCarpetaDispositivos, "\\Prog\\Dvc\\");
  EXPECT_STREQ(gCarpetaFormatos, "\\Prog\\Fmt\\");
  EXPECT_STREQ(gCarpetaGeodesia, "\\Prog\\Geo\\");
  FijarCarpetasAplicacion("\\Prog\\", "");
  EXPECT_STREQ(gCarpetaMensajes, "\\Prog\\Msg\\");
  EXPECT_STREQ(gCarpetaDatosIdioma, "\\Prog\\Msl\\");
  std::string largo(300, 'a');
  FijarCarpetaGeodesia(largo.c_str());
  EXPECT_EQ(std::strlen(gCarpetaGeodesia), kLongitudCarpeta - 1);
}

TEST(ProgramFolders, RegistryValuesArePaddedSingleByteTexts) {
  TempRoot root;
  char clave[kLongitudClaveRegistro];
  ClaveRegistroConfiguracion(clave, "ZupGPS");
  EXPECT_STREQ(clave, "Software\\Velmira\\ZupGPS\\Cfg");
  ClaveRegistroConfiguracion(clave, "");
  EXPECT_STREQ(clave, "Software\\Velmira\\Unknown\\Cfg");
  ClaveRegistroConfiguracion(clave, std::string(80, 'n').c_str());
  EXPECT_EQ(std::string(clave), "Software\\Velmira\\" + std::string(63, 'n') + "\\Cfg");

  ClaveRegistroConfiguracion(clave, "ZupGPS");
  struct Caso {
    int (*grabar)(const char*, const char*);
    const char* valor;
    DWORD bytes;
  } casos[] = {{GrabarRutaAplicacion, "AppPath", 512}, {GrabarRutaProyecto, "PrjPath", 512},
               {GrabarRutaMensajes, "MsgPath", 512},   {GrabarRutaDispositivos, "DvcPath", 512},
               {GrabarRutaGeodesia, "GeoPath", 512},   {GrabarRutaDatos, "MslPath", 512},
               {GrabarIdioma, "Language", 16}};
  for (const Caso& c : casos) {
    const char* texto = c.bytes == 16 ? "en" : "\\Msl\\Obra\\";
    ASSERT_EQ(c.grabar(clave, texto), 1) << c.valor;
    plat::ResetRegistryCache();
    HKEY h = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, clave, 0, KEY_READ, &h), ERROR_SUCCESS);
    BYTE datos[600];
    std::memset(datos, 0xAA, sizeof datos);
    DWORD tipo = 0, n = sizeof datos;
    ASSERT_EQ(RegQueryValueEx(h, c.valor, nullptr, &tipo, datos, &n), ERROR_SUCCESS);
    RegCloseKey(h);
    EXPECT_EQ(tipo, REG_SZ);
    EXPECT_EQ(n, c.bytes) << c.valor;
    EXPECT_STREQ(reinterpret_cast<char*>(datos), texto);
    for (DWORD k = std::strlen(texto); k < n; ++k) ASSERT_EQ(datos[k], 0) << c.valor << " byte " << k;
  }
}

TEST(PathHelpers, PathsAndBlanks) {
  struct Caso {
    void (*f)(char*, const char*);
    const char* entrada;
    const char* salida;
  } casos[] = {
      {ExtensionDeRuta, "\\Msl\\job.prj", "prj"},   {ExtensionDeRuta, "\\Msl\\job", "\\Msl\\job"},
      {NombreDeRuta, "\\Msl\\job.prj", "job.prj"},  {NombreDeRuta, "job.prj", "job.prj"},
      {CarpetaDeRuta, "\\Msl\\job.prj", "\\Msl\\"}, {CarpetaDeRuta, "job.prj", ""},
  };
  for (const Caso& c : casos) {
    char b[64];
    c.f(b, c.entrada);
    EXPECT_STREQ(b, c.salida) << c.entrada;
    std::strcpy(b, c.entrada);
    c.f(b, b);  // in place
    EXPECT_STREQ(b, c.salida) << c.entrada << " in place";
  }
  struct CasoEnSitio {
    void (*f)(char*);
    const char* entrada;
    const char* salida;
  } enSitio[] = {
      {QuitarExtension, "\\My.dir\\file", "\\My"},
      {QuitarExtension, "\\Msl\\job.prj", "\\Msl\\job"},
      {QuitarExtension, "none", "none"},
      {QuitarBlancosIniciales, "   ", "   "},
      {QuitarBlancosIniciales, " \t a b ", "a b "},
      {QuitarBlancosFinales, "   ", ""},
      {QuitarBlancosFinales, " a b \r\n\v\f", " a b"},
      {QuitarTodosLosBlancos, " a\tb\nc ", "abc"},
  };
  for (const CasoEnSitio& c : enSitio) {
    char b[64];
    std::strcpy(b, c.entrada);
    c.f(b);
    EXPECT_STREQ(b, c.salida) << c.entrada;
  }
  char t[16] = "job.prj";
  SobrescribirFinal(t, "gps");
  EXPECT_STREQ(t, "job.gps");
  SobrescribirFinal(t, "far too long a name");
  EXPECT_STREQ(t, "job.gps");
}

TEST(PathHelpers, FilesAndSounds) {
  TempRoot root;
  FijarCarpetasAplicacion("\\", "es");
  root.Write("\\Snd\\es\\better.wav", "RIFF");
  root.Write("\\Msl\\a.txt", "x");
  EXPECT_TRUE(ExisteFicheroBinario("\\Msl\\a.txt"));
  EXPECT_FALSE(ExisteFicheroBinario("\\Msl\\b.txt"));
  EXPECT_FALSE(ExisteFicheroBinario(""));
  EXPECT_FALSE(ExisteFicheroBinario("\\Msl"));  // a folder is no file
  FILE* f = AbrirFicheroObligatorio("\\Msl\\a.txt");
  ASSERT_NE(f, nullptr);
  CerrarFichero(f);

  plat::ClearRecordedMessageBoxes();
  plat::ClearRecordedSounds();
  EXPECT_EQ(ReproducirSonido("missing.wav"), 0);
  EXPECT_TRUE(plat::RecordedSounds().empty());
  EXPECT_TRUE(plat::RecordedMessageBoxes().empty());
  EXPECT_EQ(ReproducirSonido("better.wav"), 1);
  ASSERT_EQ(plat::RecordedSounds().size(), 1u);
  EXPECT_EQ(plat::RecordedSounds()[0].path, "\\Snd\\es\\better.wav");
  EXPECT_TRUE(plat::RecordedSounds()[0].flags & SND_ASYNC);

  EXPECT_EQ(FIELDORA_EXIT_CODE(AbrirFicheroObligatorio("\\Msl\\b.txt")), 1);
  ASSERT_EQ(plat::RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(plat::RecordedMessageBoxes()[0].text, "ERROR FATAL: Archivo \\Msl\\b.txt no encontrado");
  EXPECT_EQ(plat::RecordedMessageBoxes()[0].type & 0xF0, MB_ICONERROR);
}

}  // namespace
