// The WMS layer's entity: one request per drawing for the view's window, the
// server's image in the view, and failures counted in a row.
#include "mapview/entidad_wms.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "mapview/cliente_wms.h"
#include "mapview/tests/jpeg_prueba.h"
#include "mapview/tests/servidor_wms_prueba.h"
#include "mapview/tests/vista_prueba.h"
#include "platform/core/files.h"
#include "platform/core/msgbox.h"

namespace {

using plat::testing::HttpAnswer;
using plat::testing::HttpRequest;
using plat::testing::HttpTestServer;
using plat::testing::QueryValue;

// A red JPEG of the asked size.
std::string JpegRojo(const plat::testing::TempRoot& raiz, int ancho, int alto) {
  const std::string ruta = raiz.Real("\\Wms") + "/rojo.jpg";
  EXPECT_TRUE(prueba::EscribirJpeg(ruta, ancho, alto, [](int, int) { return prueba::Rgb{220, 20, 20}; }));
  std::string bytes;
  plat::ReadWholeFile("\\Wms\\rojo.jpg", bytes);
  return bytes;
}

// The server answers each request with the next answer of its list (the last one again at the end).
struct Guion {
  std::vector<HttpAnswer> respuestas;
  std::atomic<std::size_t> siguiente{0};
  HttpAnswer Responder(const HttpRequest&) {
    const std::size_t i = siguiente++;
    return respuestas[i < respuestas.size() ? i : respuestas.size() - 1];
  }
};

class EntidadWms : public ::testing::Test {
 protected:
  void SetUp() override {
    p_.Raiz().Write("\\Wms\\.keep", "");
    plat::ClearRecordedMessageBoxes();
  }
  // A view of 240 x 320 over (1000, 2000) and a WMS entity in its layer "WMS".
  CEntidadWms* Preparar(const std::string& url) {
    CVistaMapa& v = p_.Vista();
    v_ = &v;
    auto* e = new CEntidadWms;
    EXPECT_EQ(e->Configurar(v, "\\Wms\\wms.jpg", url.c_str(), "EPSG:25830", "orto,catastro", 1000, 2000, 1100, 2100), 1);
    v.AnadirEntidad("WMS", e);
    prueba::Encuadrar(v, 1050, 2050, 100);
    return e;
  }
  std::vector<std::string> Cajas() const {
    std::vector<std::string> out;
    for (const auto& b : plat::RecordedMessageBoxes()) out.push_back(b.text);
    return out;
  }
  prueba::Pantalla p_;
  CVistaMapa* v_ = nullptr;
};

TEST_F(EntidadWms, DrawsTheServersImageOfTheViewWindow) {
  Guion g;
  g.respuestas = {HttpAnswer{200, {{"Content-Type", "image/jpeg"}}, JpegRojo(p_.Raiz(), 240, 320), 0}};
  HttpTestServer servidor([&](const HttpRequest& r) { return g.Responder(r); });
  CEntidadWms* e = Preparar(servidor.Url("/wms"));
  v_->Redibujar();
  const auto peticiones = servidor.Requests();
  ASSERT_EQ(peticiones.size(), 1u);
  const CCaja& w = v_->ObtenerVentana();
  char caja[200];
  std::snprintf(caja, sizeof caja, "%0.7lf,%0.7lf,%0.7lf,%0.7lf", w.XMin(), w.YMin(), w.XMax(), w.YMax());
  EXPECT_EQ(QueryValue(peticiones[0].query, "BBOX"), caja);
  int ancho = 0, alto = 0;
  v_->ObtenerTamanoVista(ancho, alto);
  EXPECT_EQ(QueryValue(peticiones[0].query, "WIDTH"), std::to_string(ancho));
  EXPECT_EQ(QueryValue(peticiones[0].query, "HEIGHT"), std::to_string(alto));
  EXPECT_EQ(QueryValue(peticiones[0].query, "LAYERS"), "orto,catastro");
  EXPECT_EQ(QueryValue(peticiones[0].query, "FORMAT"), "image/jpeg");
  // The image covers the window: its corners are the window's.
  EXPECT_DOUBLE_EQ(e->EsquinaSuperior().x, w.XMin());
  EXPECT_DOUBLE_EQ(e->EsquinaSuperior().y, w.YMax());
  EXPECT_DOUBLE_EQ(e->EsquinaInferior().x, w.XMax());
  EXPECT_DOUBLE_EQ(e->EsquinaInferior().y, w.YMin());
  const std::uint32_t centro = p_.En(120, 100);
  EXPECT_GT((centro >> 16) & 0xFF, 180u) << std::hex << centro;
  EXPECT_LT((centro >> 8) & 0xFF, 60u) << std::hex << centro;
  EXPECT_TRUE(Cajas().empty());
  v_->Redibujar();
  EXPECT_EQ(servidor.Requests().size(), 2u) << "every drawing asks again";
}

TEST_F(EntidadWms, ThreeFailuresInARowReportOnceAndHideTheLayer) {
  const HttpAnswer error{500, {}, "down", 0};
  const HttpAnswer excepcion{200, {}, prueba::kDosExcepciones, 0};
  struct Caso {
    const char* nombre;
    std::vector<HttpAnswer> respuestas;
    int dibujos;
    std::vector<std::string> cajas;
    int visible;
    int fallos;
  };
  const std::string jpeg = JpegRojo(p_.Raiz(), 240, 320);
  const HttpAnswer bien{200, {}, jpeg, 0};
  const std::vector<Caso> casos = {
      {"three errors", {error}, 3, {"WMS Error : 16"}, 0, 0},
      {"a success in between", {error, error, bien, error, error}, 5, {}, 1, 2},
      {"exceptions show the last text", {excepcion}, 3, {"Capa desconocida: r\xEDo"}, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    plat::ClearRecordedMessageBoxes();
    Guion g;
    g.respuestas = c.respuestas;
    HttpTestServer servidor([&](const HttpRequest& r) { return g.Responder(r); });
    CEntidadWms* e = Preparar(servidor.Url("/wms"));
    for (int i = 0; i < c.dibujos; ++i) v_->Redibujar();
    EXPECT_EQ(Cajas(), c.cajas);
    EXPECT_EQ(v_->CapaVisible("WMS"), c.visible);
    EXPECT_EQ(e->Fallos(), c.fallos);
    EXPECT_EQ(servidor.Requests().size(), static_cast<std::size_t>(c.dibujos));
    v_->Redibujar();
    EXPECT_EQ(servidor.Requests().size(), static_cast<std::size_t>(c.dibujos + c.visible))
        << "a hidden layer asks nothing";
    p_.Soltar();
    // The hidden layer is remembered for the next view: start afresh.
    prueba::EstadoGlobal::Limpiar();
  }
}

TEST_F(EntidadWms, ABodyThatIsNoJpegShowsTheDecoderOnceAndStops) {
  HttpTestServer servidor([](const HttpRequest&) { return HttpAnswer{200, {{"Content-Type", "image/png"}}, "\x89PNG....", 0}; });
  CEntidadWms* e = Preparar(servidor.Url("/wms"));
  v_->Redibujar();
  ASSERT_EQ(Cajas().size(), 1u);
  EXPECT_NE(Cajas()[0].find("wms.jpg"), std::string::npos) << Cajas()[0];
  EXPECT_EQ(e->Activa(), 0);
  v_->Redibujar();
  EXPECT_EQ(servidor.Requests().size(), 1u);
  EXPECT_EQ(Cajas().size(), 1u);
}

TEST_F(EntidadWms, ConfiguringRefusesTextsLongerThanTheirFields) {
  CVistaMapa& v = p_.Vista();
  CEntidadWms e;
  const std::string larga(300, 'a');
  EXPECT_EQ(e.Configurar(v, "\\Wms\\wms.jpg", "http://h/", "EPSG:1", larga.c_str(), 0, 0, 1, 1), 0);
  EXPECT_EQ(e.Activa(), 0);
  EXPECT_EQ(e.Tipo(), kEntidadWms);
}

}  // namespace
