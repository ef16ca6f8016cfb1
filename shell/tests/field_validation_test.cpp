#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/msgbox.h"
#include "platform/testing/temp_root.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/testing/shipped_catalogue.h"

using plat::testing::TempRoot;

namespace {

class Validacion : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_testing::InstallShippedCatalogues(root_, "es");
    plat::ClearRecordedMessageBoxes();
  }
  TempRoot root_;
  shell_testing::CatalogueGuard guard_;
};

// The warning the user must see: a catalogue text, formatted when it takes a limit.
std::string Texto(int indice, int grupo = 5) { return ObtenerMensaje(1, grupo, indice); }
template <typename V>
std::string Con(int indice, V v) {
  char b[256];
  FormatearMensaje(b, sizeof b, ObtenerMensaje(1, 5, indice), {v});
  return b;
}

TEST_F(Validacion, ValidarCampoWarnsWithTheFirstFailingTest) {
  LimiteCampo sin;
  LimiteCampo min{-10, -100000, -1.5}, max{10, 100000, 2.5};
  LimiteCampo largoMin{2, 0, 0}, largoMax{4, 0, 0};
  struct Caso {
    const char* texto;
    int tipo;
    LimiteCampo minimo, maximo;
    std::string aviso;  // empty: valid
  } casos[] = {
      {"", kCampoEntero, sin, sin, Texto(5, 7)},
      {"12", kCampoEntero, sin, sin, ""},
      {"-", kCampoEntero, sin, sin, Texto(140)},
      {"40000", kCampoEntero, sin, {20000, 0, 0}, Texto(140)},  // not a 16-bit integer before any limit
      {"1.5", kCampoEntero, sin, sin, Texto(140)},
      {"-11", kCampoEntero, min, max, Con(141, -10)},
      {"11", kCampoEntero, min, max, Con(142, 10)},
      {"-10", kCampoEntero, min, max, ""},
      {"", kCampoReal, sin, sin, Texto(5, 7)},
      {"-", kCampoReal, sin, sin, Texto(140)},
      {"1.2.3", kCampoReal, sin, sin, Texto(140)},
      {"1e5", kCampoReal, sin, sin, Texto(140)},
      {"12.", kCampoReal, sin, sin, ""},
      {"-.5", kCampoReal, sin, sin, ""},
      {"-1.6", kCampoReal, min, max, Con(143, -1.5)},
      {"2.6", kCampoReal, min, max, Con(144, 2.5)},
      {"-99999999.5", kCampoReal, sin, sin, ""},
      {"a:b", kCampoNombre, sin, sin, Texto(137)},
      {"a|b", kCampoNombre, largoMin, largoMax, Texto(137)},
      {"a", kCampoNombre, largoMin, largoMax, Con(138, 2)},
      {"abcde", kCampoNombre, largoMin, largoMax, Con(139, 4)},
      {"", kCampoNombre, sin, sin, ""},  // an empty name is not refused by itself
      {"", kCampoEnteroLargo, sin, sin, Texto(5, 7)},
      {"3000000000", kCampoEnteroLargo, sin, sin, ""},
      {"x1", kCampoEnteroLargo, sin, sin, Texto(140)},
      {"-100001", kCampoEnteroLargo, min, max, Con(141, -100000L)},
      {"100001", kCampoEnteroLargo, min, max, Con(142, 100000L)},
      {"anything", 9, sin, sin, ""},
  };
  for (const Caso& c : casos) {
    plat::ClearRecordedMessageBoxes();
    int r = ValidarCampo(c.texto, c.tipo, c.minimo, c.maximo);
    auto boxes = plat::RecordedMessageBoxes();
    if (c.aviso.empty()) {
      EXPECT_EQ(r, 1) << c.texto;
      EXPECT_TRUE(boxes.empty()) << c.texto << ": " << (boxes.empty() ? "" : boxes[0].text);
    } else {
      EXPECT_EQ(r, 0) << c.texto;
      ASSERT_EQ(boxes.size(), 1u) << c.texto;
      EXPECT_EQ(boxes[0].text, c.aviso) << c.texto;
      EXPECT_EQ(boxes[0].type & 0xF0, MB_ICONWARNING);
    }
  }
  EXPECT_NE(Con(141, -10).find("-10"), std::string::npos);  // the limit reaches the text
}

TEST(FieldValidation, NumberAndNameTests) {
  int i = 0;
  long l = 0;
  double d = 0;
  EXPECT_TRUE(EsEnteroCorto("-32768", i));
  EXPECT_EQ(i, -32768);
  EXPECT_FALSE(EsEnteroCorto("32768", i));
  EXPECT_FALSE(EsEnteroCorto("+5", i));
  EXPECT_FALSE(EsEntero("99999999999999999999999", l));
  EXPECT_TRUE(EsReal("0.", d));
  EXPECT_FALSE(EsReal(".", d));
  EXPECT_TRUE(SoloDigitos(""));
  EXPECT_FALSE(SoloDigitos("1a"));
  EXPECT_TRUE(EsNombreValido("P-1 (a)"));
  EXPECT_FALSE(EsNombreValido("a?b"));
  EXPECT_FALSE(EsNombreValido("c\\d"));
  EXPECT_TRUE(EsNombreValido("P 1\t2"));
  EXPECT_FALSE(EsNombreValido("P1\r\n"));
  EXPECT_FALSE(EsNombreValido("P\x7f"));
}

TEST(FieldValidation, SiguienteNombrePunto) {
  struct Caso {
    const char* nombre;
    const char* siguiente;
  } casos[] = {{"", "1"},     {"P", "P1"},       {"12", "13"},    {"A9", "A10"},
               {"P007", "P8"}, {"B-99", "B-100"}, {"7X", "7X1"},   {"9", "10"},
               {"P12345678901234567890", "P12345678901234567891"}};
  for (const Caso& c : casos) {
    char b[kLongitudNombrePunto];
    SiguienteNombrePunto(b, c.nombre);
    EXPECT_STREQ(b, c.siguiente) << c.nombre;
    std::snprintf(b, sizeof b, "%s", c.nombre);
    SiguienteNombrePunto(b, b);
    EXPECT_STREQ(b, c.siguiente) << c.nombre << " in place";
  }
}

TEST(MessageBoxes, KindsOfBoxAndAnswers) {
  plat::ClearRecordedMessageBoxes();
  MensajeError("e");
  MensajeAviso("w");
  MensajeInformacion("i");
  auto b = plat::RecordedMessageBoxes();
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(b[1].type, MB_OK | MB_ICONWARNING);
  EXPECT_EQ(b[2].type, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(b[0].caption, TituloAplicacion());

  for (int respuesta : {IDYES, IDNO, IDCANCEL}) {
    plat::SetMessageBoxHandler([&](HWND, const std::string&, const std::string&, UINT) { return respuesta; });
    EXPECT_EQ(PreguntaSiNo("?"), respuesta == IDYES) << respuesta;
  }
  plat::SetMessageBoxHandler(nullptr);
  plat::ClearRecordedMessageBoxes();
  std::string larga(400, 'q');
  PreguntaSiNo(larga.c_str());
  b = plat::RecordedMessageBoxes();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].text.size(), 257u);
  EXPECT_EQ(b[0].type, MB_YESNO | MB_ICONQUESTION);

  char marca[kLongitudMarcaFechaHora];
  MarcaFechaHora(marca);
  EXPECT_EQ(std::string(marca).size(), 8u);
}

}  // namespace
