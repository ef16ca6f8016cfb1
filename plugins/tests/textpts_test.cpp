// Text point exports and import, called through the loaded library.
#include <gtest/gtest.h>

#include <string>

#include "shell/library_module.h"
#include "platform/core/files.h"
#include "platform/testing/temp_root.h"
#include "plugins/tests/program_files.h"
#include "plugins/tests/plugin_call.h"

namespace {

using plugtest::Llamar;

struct CasoTexto {
  const char* extension;
  const char* fuente;
  const char* comas;
  const char* tabulador;
  const char* espacios;
};

class ExportacionTexto : public testing::TestWithParam<CasoTexto> {};

TEST_P(ExportacionTexto, WritesExactBytesOfEachVariant) {
  const CasoTexto& c = GetParam();
  plat::testing::TempRoot root;
  std::string origen = std::string("\\Msl\\Puntos\\origen.") + c.extension;
  root.Write(origen, c.fuente);
  struct {
    const char* entrada;
    const char* esperado;
  } variantes[] = {{"ExportaPuntosConComas", c.comas},
                   {"ExportaPuntosConTabulador", c.tabulador},
                   {"ExportaPuntosConEspacios", c.espacios}};
  for (const auto& v : variantes) {
    ASSERT_EQ(Llamar("Textpts", v.entrada, origen, "\\Msl\\salida.txt"), 1) << v.entrada;
    EXPECT_EQ(root.Read("\\Msl\\salida.txt"), v.esperado) << v.entrada << " from " << c.fuente;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lineas, ExportacionTexto,
    testing::Values(
        // Codes joined by a comma, trailing blank dropped, empty attribute.
        CasoTexto{"pun", "P1 100 200 12.5 ARB,POSTE \n", "P1,100.000,200.000,12.500,ARB,POSTE\n",
                  "P1\t100.000\t200.000\t12.500\tARB,POSTE\t\n", "P1 100.000 200.000 12.500 ARB,POSTE \n"},
        // Tab-separated code and attribute; CRLF line ends; last line without its end.
        CasoTexto{"PUN", "P2\t1.5\t2.25\t3\tESQ\t7\r\nP3 -1 -2 -3\r\nP4 1 2 3 X", "P2,1.500,2.250,3.000,ESQ,7\nP3,-1.000,-2.000,-3.000,\nP4,1.000,2.000,3.000,X\n",
                  "P2\t1.500\t2.250\t3.000\tESQ\t7\nP3\t-1.000\t-2.000\t-3.000\t\t\nP4\t1.000\t2.000\t3.000\tX\t\n",
                  "P2 1.500 2.250 3.000 ESQ 7\nP3 -1.000 -2.000 -3.000  \nP4 1.000 2.000 3.000 X \n"},
        // A point file needs Z: a code in its place, or no Z at all, is no point.
        CasoTexto{"pun", "P1,100.000,200.000,ESQ\nP2 1 2\nNombre X Y Z\n", "", "", ""},
        // Listings: a missing Z is 0 and the word is the code.
        CasoTexto{"csv", "P1,100.000,200.000,ESQ\nP5,1,2\n", "P1,100.000,200.000,0.000,ESQ\nP5,1.000,2.000,0.000,\n",
                  "P1\t100.000\t200.000\t0.000\tESQ\t\nP5\t1.000\t2.000\t0.000\t\t\n",
                  "P1 100.000 200.000 0.000 ESQ \nP5 1.000 2.000 0.000  \n"},
        // Integer, zero and negative heights are heights, not codes; headers are skipped.
        CasoTexto{"prn", "Nombre,X,Y,Z,Codigo\r\nP3,1,2,15,BORDE\r\nP4 1 2 0.000 CUN\r\nP7,1,2,-3.5,X\r\n",
                  "P3,1.000,2.000,15.000,BORDE\nP4,1.000,2.000,0.000,CUN\nP7,1.000,2.000,-3.500,X\n",
                  "P3\t1.000\t2.000\t15.000\tBORDE\t\nP4\t1.000\t2.000\t0.000\tCUN\t\nP7\t1.000\t2.000\t-3.500\tX\t\n",
                  "P3 1.000 2.000 15.000 BORDE \nP4 1.000 2.000 0.000 CUN \nP7 1.000 2.000 -3.500 X \n"},
        // Words that strtod would take for numbers are no coordinates.
        CasoTexto{"pun", "P1 nan 2 3\nP2 1 inf 3\nP3 1 2 1e999\n", "", "", ""},
        // A percent sign is text, never a format.
        CasoTexto{"pun", "P%s%n 1 2 3 C%d\n", "P%s%n,1.000,2.000,3.000,C%d\n", "P%s%n\t1.000\t2.000\t3.000\tC%d\t\n",
                  "P%s%n 1.000 2.000 3.000 C%d \n"}));

TEST(ExportacionTexto, LongLinesAreWrittenWhole) {
  plat::testing::TempRoot root;
  std::string nombre(250, 'N'), codigo(256, 'C'), atributo(300, 'A');
  root.Write("\\p.pun", nombre + " 1 2 3 " + codigo + "\t" + atributo + "\n");
  ASSERT_EQ(Llamar("Textpts", "ExportaPuntosConComas", "\\p.pun", "\\t.txt"), 1);
  // Fields keep the record's room: name 255, code and attribute 256.
  EXPECT_EQ(root.Read("\\t.txt"), nombre + ",1.000,2.000,3.000," + codigo + "," + atributo.substr(0, 256) + "\n");
}

TEST(ExportacionTexto, MissingSourceOrUnwritableDestinationFails) {
  plat::testing::TempRoot root;
  for (const char* e : {"ExportaPuntosConComas", "ExportaPuntosConTabulador", "ExportaPuntosConEspacios"}) {
    EXPECT_EQ(Llamar("Textpts", e, "\\no.pun", "\\t.txt"), 0) << e;
    EXPECT_FALSE(plat::FileExists("\\t.txt")) << e;
  }
  root.Write("\\p.pun", "P1 1 2 3\n");
  EXPECT_EQ(Llamar("Textpts", "ExportaPuntosConComas", "\\p.pun", "\\NoFolder\\t.txt"), 0);
  // An existing source without points is an empty export, not a failure.
  root.Write("\\vacio.pun", "* cabecera\n\n");
  EXPECT_EQ(Llamar("Textpts", "ExportaPuntosConEspacios", "\\vacio.pun", "\\t.txt"), 1);
  EXPECT_EQ(root.Read("\\t.txt"), "");
}

TEST(ImportacionTexto, CopiesTheFileAndKeepsTheSource) {
  plat::testing::TempRoot root;
  const std::string contenido = "P1 1.000 2.000 3.000 ARB \r\nP2 4 5 6\n";
  root.Write("\\Tarjeta\\campo.txt", contenido);
  root.Write("\\Msl\\Obra\\Puntos\\viejo.pun", "antiguo\n");
  ASSERT_EQ(Llamar("Textpts", "ImportarPuntos", "\\Tarjeta\\campo.txt", "\\Msl\\Obra\\Puntos\\viejo.pun"), 1);
  EXPECT_EQ(root.Read("\\Msl\\Obra\\Puntos\\viejo.pun"), contenido);
  EXPECT_EQ(root.Read("\\Tarjeta\\campo.txt"), contenido);
  // Nothing to copy, or nowhere to put it: 0 and nothing written.
  EXPECT_EQ(Llamar("Textpts", "ImportarPuntos", "\\Tarjeta\\no.txt", "\\Msl\\n.pun"), 0);
  EXPECT_FALSE(plat::FileExists("\\Msl\\n.pun"));
  EXPECT_EQ(Llamar("Textpts", "ImportarPuntos", "\\Tarjeta\\campo.txt", "\\Falta\\n.pun"), 0);
}

TEST(ImportacionTexto, ExportedTextReadsBackAsTheJobsPoints) {
  plat::testing::TempRoot root;
  root.Write("\\Msl\\obra.pun", "P1 100.5 200.25 12.5 ARB,POSTE\t7\nP2 1 2 -3\n");
  auto originales = plugtest::LeerRegistros<RegistroPunto>("\\Msl\\obra.pun", kDatosPunto);
  ASSERT_EQ(originales.size(), 2u);
  for (const char* exporta : {"ExportaPuntosConComas", "ExportaPuntosConTabulador", "ExportaPuntosConEspacios"}) {
    ASSERT_EQ(Llamar("Textpts", exporta, "\\Msl\\obra.pun", "\\Msl\\texto.txt"), 1) << exporta;
    ASSERT_EQ(Llamar("Textpts", "ImportarPuntos", "\\Msl\\texto.txt", "\\Msl\\vuelta.pun"), 1) << exporta;
    auto leidos = plugtest::LeerRegistros<RegistroPunto>("\\Msl\\vuelta.pun", kDatosPunto);
    ASSERT_EQ(leidos.size(), 2u) << exporta;
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_STREQ(leidos[i].Nombre, originales[i].Nombre) << exporta;
      EXPECT_DOUBLE_EQ(leidos[i].X, originales[i].X) << exporta;
      EXPECT_DOUBLE_EQ(leidos[i].Y, originales[i].Y) << exporta;
      EXPECT_DOUBLE_EQ(leidos[i].Z, originales[i].Z) << exporta;
    }
  }
  // The tab-separated text keeps code and attribute apart, as the job's file does.
  ASSERT_EQ(Llamar("Textpts", "ExportaPuntosConTabulador", "\\Msl\\obra.pun", "\\Msl\\texto.txt"), 1);
  ASSERT_EQ(Llamar("Textpts", "ImportarPuntos", "\\Msl\\texto.txt", "\\Msl\\vuelta.pun"), 1);
  auto leidos = plugtest::LeerRegistros<RegistroPunto>("\\Msl\\vuelta.pun", kDatosPunto);
  EXPECT_STREQ(leidos[0].Codigo, "ARB,POSTE");
  EXPECT_STREQ(leidos[0].Atributo, "7");
}

TEST(Vinculacion, MissingLibraryOrEntryAndPathsPassedThrough) {
  plat::testing::TempRoot root;
  EXPECT_EQ(LoadLibrary("\\Fmt\\Ausente.dll"), nullptr);
  for (const char* lib : {"Textpts", "Shapex", "Inroads", "Clip", "Ivial"}) {
    HMODULE m = LoadLibrary((std::string("\\Fmt\\") + lib + ".dll").c_str());
    ASSERT_NE(m, nullptr) << lib << ": " << plat::LastLibraryError();
    EXPECT_EQ(GetProcAddress(m, "EntradaInexistente"), nullptr) << lib;
    FreeLibrary(m);
  }
  // The name is looked up case-insensitively, as the handheld's loader did.
  root.Write("\\a.pun", "P1 1 2 3\n");
  EXPECT_EQ(Llamar("TEXTPTS", "ExportaPuntosConEspacios", "\\a.pun", "\\b.txt"), 1);
  EXPECT_EQ(root.Read("\\b.txt"), "P1 1.000 2.000 3.000  \n");
}

TEST(Vinculacion, ThroughTheProgramsLibraryModule) {
  plat::testing::TempRoot root;
  root.Write("\\a.pun", "P1 1 2 3 ARB\n");
  CModuloDLL modulo;
  ASSERT_EQ(modulo.Cargar("\\Fmt\\Textpts.dll"), 1);
  auto f = reinterpret_cast<EntradaPlugin>(modulo.ObtenerFuncion(kExportaPuntosConTabulador));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f("\\a.pun", "\\b.txt"), 1);
  EXPECT_EQ(root.Read("\\b.txt"), "P1\t1.000\t2.000\t3.000\tARB\t\n");
  EXPECT_EQ(modulo.ObtenerFuncion("ExportaPuntosConPuntoYComa"), nullptr);
  EXPECT_EQ(modulo.Descargar(), 1);
  EXPECT_EQ(modulo.ObtenerFuncion(kImportarPuntos), nullptr);
}

}  // namespace
