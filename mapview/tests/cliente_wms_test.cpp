// The WMS client against Debian's MapServer and against scripted answers.
#include "mapview/cliente_wms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mapview/decodificador_jpeg.h"
#include "mapview/servicios_mapa.h"
#include "mapview/tests/servidor_wms_prueba.h"
#include "platform/core/files.h"
#include "platform/devices/url_download.h"
#include "platform/testing/temp_root.h"
#include "platform/testing/write_faults.h"

namespace {

using plat::testing::HttpAnswer;
using plat::testing::HttpRequest;
using plat::testing::HttpTestServer;
using plat::testing::QueryValue;

// Folder handed to the capabilities request for its working files. Each test that makes such a
// request first writes a .keep file, so that the folder exists.
constexpr const char* kCarpeta = "\\Wms\\";

// Owns one client handle and frees it on leaving the scope, also when a failed ASSERT returns
// early from the test.
struct Cliente {
  Cliente() : c(IniciarClienteWms()) {}
  ~Cliente() { LiberarClienteWms(c); }
  ClienteWms* c;
};

// Reads a whole list of the client through its pair of count and get functions, so formats, layers
// and exceptions share one loop. The getters receive no buffer size, hence the long buffer. A
// getter that fails is reported and leaves an empty string in the result.
std::vector<std::string> Lista(ClienteWms* c, int (*numero)(const ClienteWms*),
                               int (*obtener)(ClienteWms*, char*, int)) {
  std::vector<std::string> out;
  for (int i = 0; i < numero(c); ++i) {
    char t[kTextoLargoWms] = {};
    EXPECT_EQ(obtener(c, t, i), 1);
    out.push_back(t);
  }
  return out;
}

// The five texts come back in the order reference system, minimum x, minimum y, maximum x, maximum
// y.
std::vector<std::string> Caja(ClienteWms* c, int i) {
  char t[5][kTextoWms] = {};
  EXPECT_EQ(ObtenerCajaWms(c, t[0], t[1], t[2], t[3], t[4], i), 1);
  return {t[0], t[1], t[2], t[3], t[4]};
}

// Shortens the download limits for one test and puts them back.
struct Limites {
  // The limits are global to the downloader, so the old ones are read before anything is changed
  // and the destructor restores them. Without that, a short timeout would leak into the tests that
  // run next.
  explicit Limites(long totalMs, std::int64_t maxBytes = 1 << 20) : antes(plat::GetUrlDownloadLimits()) {
    plat::UrlDownloadLimits l = antes;
    l.connectTimeoutMs = 1000;
    l.totalTimeoutMs = totalMs;
    l.maxBytes = maxBytes;
    plat::SetUrlDownloadLimits(l);
  }
  ~Limites() { plat::SetUrlDownloadLimits(antes); }
  plat::UrlDownloadLimits antes;
};

TEST(UrlsWms, QueryJoinBoxAndEncoding) {
  struct Caso {
    const char* url;
    const char* capacidades;
    const char* inicioMapa;
  };
  // The cases cover the ways to join a query: a URL without "?" gains one, one with a query gains
  // "&", and one that already ends in "?" or "&" gains nothing.
  const Caso casos[] = {
      {"http://h/wms", "http://h/wms?SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities&", "http://h/wms?REQUEST=GetMap&"},
      {"http://h/cgi-bin/mapserv?map=/srv/a.map",
       "http://h/cgi-bin/mapserv?map=/srv/a.map&SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities&",
       "http://h/cgi-bin/mapserv?map=/srv/a.map&REQUEST=GetMap&"},
      {"http://h/wms?", "http://h/wms?SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities&", "http://h/wms?REQUEST=GetMap&"},
      {"http://h/wms?a=1&", "http://h/wms?a=1&SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities&",
       "http://h/wms?a=1&REQUEST=GetMap&"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(UrlCapacidadesWms(c.url), c.capacidades);
    const std::string mapa = UrlMapaWms(c.url, "EPSG:25830", 1000, 2000, 1100, 2100, 240, 320, "orto", "image/jpeg");
    // rfind with position 0 can match only at the start, so this is a prefix test. What follows
    // the prefix must be the same for every base URL.
    EXPECT_EQ(mapa.rfind(c.inicioMapa, 0), 0u) << mapa;
    EXPECT_EQ(mapa.substr(std::strlen(c.inicioMapa)),
              "VERSION=1.1.1&SERVICE=WMS&SRS=EPSG%3A25830&BBOX=1000.0000000,2000.0000000,1100.0000000,"
              "2100.0000000&WIDTH=240&HEIGHT=320&LAYERS=orto&STYLES=default&FORMAT=image%2Fjpeg&TRANSPARENT=TRUE");
  }
  // Program text (Windows-1252 "í") goes out as UTF-8; "," joins layers.
  const std::string mapa =
      UrlMapaWms("http://h/wms", "EPSG:1 &x", 0, 0, 1, 1, 1, 1, "r\xEDo seco,a&b", "image/png; mode=8bit");
  // Each expected piece includes the "&" on both sides, so the whole value is compared. An "&"
  // inside a value must become %26, or the server would see a new parameter; the comma between
  // layers stays as it is.
  EXPECT_NE(mapa.find("&SRS=EPSG%3A1%20%26x&"), std::string::npos) << mapa;
  EXPECT_NE(mapa.find("&LAYERS=r%C3%ADo%20seco,a%26b&"), std::string::npos) << mapa;
  EXPECT_NE(mapa.find("&FORMAT=image%2Fpng%3B%20mode%3D8bit&"), std::string::npos) << mapa;
}

class ContraMapServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also skips the test body, so ms_ is not used while it is still null.
    if (!prueba::HayMapServer()) GTEST_SKIP() << "cgi-mapserver is not installed (scripts/install-deps.sh)";
    raiz_.Write("\\Ms\\.keep", "");
    raiz_.Write("\\Wms\\.keep", "");
    ms_ = std::make_unique<prueba::MapServerWms>(raiz_.Real("\\Ms"));
  }
  // Declared before ms_ and therefore destroyed after it: the server goes away before the root
  // that holds its folder.
  plat::testing::TempRoot raiz_;
  std::unique_ptr<prueba::MapServerWms> ms_;
};

TEST_F(ContraMapServer, CapabilitiesListFormatsTitleLayersAndBoxes) {
  // One server answers both rounds, first without and then with the map file named in the URL.
  // This shows that a base URL with its own query works as well as a plain one.
  for (bool conMapa : {false, true}) {
    SCOPED_TRACE(conMapa);
    Cliente k;
    ASSERT_EQ(PedirCapacidadesWms(k.c, ms_->Url(conMapa).c_str(), kCarpeta), 1) << UltimoErrorWms(k.c);
    const auto formatos = Lista(k.c, NumeroFormatosWms, ObtenerFormatoWms);
    // Only the presence of JPEG is checked, as the other formats depend on how MapServer was
    // built.
    EXPECT_NE(std::find(formatos.begin(), formatos.end(), "image/jpeg"), formatos.end());
    char titulo[kTextoWms] = {};
    ObtenerTituloWms(k.c, titulo);
    EXPECT_STREQ(titulo, "Carreteras de prueba") << "the root layer's title comes first";
    EXPECT_EQ(Lista(k.c, NumeroCapasWms, ObtenerCapaWms), (std::vector<std::string>{"csah", "anno"}));
    // One box for the root layer and one per layer, in document order.
    ASSERT_EQ(NumeroCajasWms(k.c), 3);
    // Coordinates are handed over as text, exactly as the document writes them, so an exponent
    // such as 4.7516e+06 has to survive.
    EXPECT_EQ(Caja(k.c, 0), (std::vector<std::string>{"EPSG:26915", "257104", "4.7516e+06", "492684", "5.22677e+06"}));
    EXPECT_EQ(Caja(k.c, 1), (std::vector<std::string>{"EPSG:26915", "257105", "5.1761e+06", "335498", "5.22677e+06"}));
    EXPECT_EQ(Caja(k.c, 2), (std::vector<std::string>{"EPSG:26915", "471276", "4.7516e+06", "492684", "4.76539e+06"}));
    char t[5][kTextoWms];
    // With three boxes the valid indices are 0 to 2, so 3 is the first one refused.
    EXPECT_EQ(ObtenerCajaWms(k.c, t[0], t[1], t[2], t[3], t[4], 3), 0);
    EXPECT_EQ(UltimoErrorWms(k.c), kWmsIndiceFuera);
  }
  const auto peticiones = ms_->Servidor().Requests();
  ASSERT_EQ(peticiones.size(), 2u);
  // Request 1 belongs to the second round, the one with the map in the URL. Its own parameter must
  // still be there next to those the client adds.
  EXPECT_EQ(QueryValue(peticiones[1].query, "map"), raiz_.Real("\\Ms") + "/pruebas.map");
  EXPECT_EQ(QueryValue(peticiones[1].query, "REQUEST"), "GetCapabilities");
}

TEST_F(ContraMapServer, GetMapGivesAJpegOfTheAskedSizeAndUnknownLayersAnException) {
  Cliente k;
  const char* imagen = "\\Wms\\wms.jpg";
  ASSERT_EQ(PedirMapaWms(k.c, imagen, ms_->Url().c_str(), "EPSG:26915", 257104, 5176098, 335498, 5226769, 240, 180,
                         "csah,anno", "image/jpeg"),
            1)
      << UltimoErrorWms(k.c);
  ImagenJpeg jpeg;
  char error[kTamanoErrorImagen] = {};
  // A result of 1 from the request doesn't prove that the file is an image; decoding it does, and
  // gives the size to compare.
  ASSERT_EQ(DecodificarJpeg(imagen, jpeg, error), 1) << error;
  EXPECT_EQ(jpeg.raster.ancho, 240);
  EXPECT_EQ(jpeg.raster.alto, 180);
  const HttpRequest r = ms_->Servidor().Requests().back();
  // Values are compared after decoding: the colon in SRS travels as %3A but is read here as a
  // colon.
  EXPECT_EQ(QueryValue(r.query, "BBOX"), "257104.0000000,5176098.0000000,335498.0000000,5226769.0000000");
  EXPECT_EQ(QueryValue(r.query, "LAYERS"), "csah,anno");
  EXPECT_EQ(QueryValue(r.query, "SRS"), "EPSG:26915");
  EXPECT_EQ(QueryValue(r.query, "FORMAT"), "image/jpeg");

  // The same client is used again, so this also checks that a failure after a success leaves its
  // own code and text behind.
  EXPECT_EQ(PedirMapaWms(k.c, imagen, ms_->Url().c_str(), "EPSG:26915", 257104, 5176098, 335498, 5226769, 240, 180,
                         "nada", "image/jpeg"),
            0);
  EXPECT_EQ(UltimoErrorWms(k.c), kWmsExcepcion);
  const auto textos = Lista(k.c, NumeroExcepcionesWms, ObtenerExcepcionWms);
  ASSERT_EQ(textos.size(), 1u);
  EXPECT_NE(textos[0].find("Invalid layer(s) given in the LAYERS parameter"), std::string::npos) << textos[0];
}

// Scripted answers: what a server may do that MapServer does not.
struct Guion {
  // One scripted answer, served to both requests. codigoMapa is 1 where the map request should
  // succeed; otherwise both codes are the error expected from UltimoErrorWms.
  const char* nombre;
  HttpAnswer respuesta;
  int codigoCapacidades;
  int codigoMapa;
  std::vector<std::string> excepciones;
};

TEST(ClienteWmsGuion, FailuresAndReportsOfBothRequests) {
  plat::testing::TempRoot raiz;
  raiz.Write("\\Wms\\.keep", "");
  // The limits are set against the cases below: the stalled answer must outlast 1500 ms, and the
  // body of 200 * 1024 = 204800 bytes exceeds the 65536 allowed.
  Limites limites(1500, 64 * 1024);
  std::string grande(200 * 1024, 'x');
  // An exception report is read even when it comes with status 400, and then wins over the plain
  // download failure. Two answers fail as capabilities but succeed as a map, because the map
  // request doesn't check that what it saved is an image.
  const std::vector<Guion> guiones = {
      {"two exceptions", {200, {{"Content-Type", "application/vnd.ogc.se_xml"}}, prueba::kDosExcepciones, 0},
       kWmsExcepcion, kWmsExcepcion, {"SRS no admitido", "Capa desconocida: r\xEDo"}},
      {"exceptions with status 400", {400, {}, prueba::kDosExcepciones, 0}, kWmsExcepcion, kWmsExcepcion,
       {"SRS no admitido", "Capa desconocida: r\xEDo"}},
      {"no named layer", {200, {}, prueba::kSinCapaConNombre, 0}, kWmsSinCapas, 1, {}},
      {"status 500", {500, {}, "<html>Internal error</html>", 0}, kWmsFalloCapacidades, kWmsFalloMapa, {}},
      {"stalled", {200, {}, "late", 4000}, kWmsFalloCapacidades, kWmsFalloMapa, {}},
      {"oversized", {200, {}, grande, 0}, kWmsFalloCapacidades, kWmsFalloMapa, {}},
      {"redirect to file", {302, {{"Location", "file:///etc/passwd"}}, "", 0}, kWmsFalloCapacidades, kWmsFalloMapa,
       {}},
      {"not capabilities", {200, {}, "<html>hello</html>", 0}, kWmsSinMarcador, 1, {}},
  };
  for (const Guion& g : guiones) {
    SCOPED_TRACE(g.nombre);
    HttpTestServer servidor([&](const HttpRequest&) { return g.respuesta; });
    const std::string url = servidor.Url("/wms");
    Cliente k;
    EXPECT_EQ(PedirCapacidadesWms(k.c, url.c_str(), kCarpeta), 0);
    EXPECT_EQ(UltimoErrorWms(k.c), g.codigoCapacidades);
    EXPECT_EQ(Lista(k.c, NumeroExcepcionesWms, ObtenerExcepcionWms), g.excepciones);
    // A failed request must leave no partial lists, not even when the document was read but had no
    // layer with a name.
    EXPECT_EQ(NumeroFormatosWms(k.c), 0);
    EXPECT_EQ(NumeroCapasWms(k.c), 0);
    EXPECT_EQ(NumeroCajasWms(k.c), 0);

    // Known contents, so that the last check can tell whether the download touched the file.
    raiz.Write("\\Wms\\wms.jpg", "old");
    // A fresh client, so the code read below can't be left over from the capabilities request.
    Cliente m;
    EXPECT_EQ(PedirMapaWms(m.c, "\\Wms\\wms.jpg", url.c_str(), "EPSG:25830", 0, 0, 1, 1, 10, 10, "a", "image/jpeg"),
              g.codigoMapa == 1 ? 1 : 0);
    if (g.codigoMapa != 1) {
      EXPECT_EQ(UltimoErrorWms(m.c), g.codigoMapa);
    }
    // A transfer cut short leaves the old file, never half an answer.
    if (g.respuesta.status == 200 && g.codigoMapa == kWmsFalloMapa) {
      // Status 200 together with kWmsFalloMapa picks out the stalled and oversized cases, where a
      // transfer begins and is then broken off.
      EXPECT_EQ(raiz.Read("\\Wms\\wms.jpg"), "old");
    }
  }
}

TEST(ClienteWmsGuion, UnreachableServerAndBadScheme) {
  plat::testing::TempRoot raiz;
  raiz.Write("\\Wms\\.keep", "");
  Limites limites(1500);
  // The server in the block below lives just long enough to be given a port. Once it is destroyed
  // nothing listens there, so the connection is refused.
  int puerto = 0;
  { HttpTestServer cerrado([](const HttpRequest&) { return HttpAnswer{}; }); puerto = cerrado.port(); }
  for (const std::string& url : {"http://127.0.0.1:" + std::to_string(puerto) + "/wms", std::string("file:///etc/hosts"),
                                std::string("ftp://127.0.0.1/wms")}) {
    SCOPED_TRACE(url);
    Cliente k;
    EXPECT_EQ(PedirCapacidadesWms(k.c, url.c_str(), kCarpeta), 0);
    // A refused connection and a scheme that isn't accepted give the same code, and neither may
    // leave the temporary file behind.
    EXPECT_EQ(UltimoErrorWms(k.c), kWmsFalloCapacidades);
    EXPECT_FALSE(plat::FileExists("\\Wms\\capabilities.tmp"));
  }
}

TEST(ClienteWmsFicheros, CopyFromMarkerAndExceptionCheck) {
  plat::testing::TempRoot raiz;
  raiz.Write("\\Wms\\a.txt", "uno\n<b>dos\ntres\n");
  Cliente k;
  // The destination comes before the source. The copy starts at the marker and runs to the end, so
  // "uno" is dropped; without the marker no destination file is made.
  EXPECT_EQ(CopiarSiContiene(k.c, "\\Wms\\b.txt", "\\Wms\\a.txt", "<b>"), 1);
  EXPECT_EQ(raiz.Read("\\Wms\\b.txt"), "<b>dos\ntres\n");
  EXPECT_EQ(CopiarSiContiene(k.c, "\\Wms\\c.txt", "\\Wms\\a.txt", "<x>"), 0);
  EXPECT_FALSE(plat::FileExists("\\Wms\\c.txt"));
  // The result is 0 in all three checks here, so a caller has to read UltimoErrorWms to tell an
  // unreadable file, a file with no report and an empty report apart.
  EXPECT_EQ(ComprobarExcepcionWms(k.c, "\\Wms\\no.txt"), 0);
  EXPECT_EQ(UltimoErrorWms(k.c), kWmsFicheroIlegible);
  EXPECT_EQ(ComprobarExcepcionWms(k.c, "\\Wms\\a.txt"), 0);
  // The code of the unreadable file is cleared by the next check on the same client.
  EXPECT_EQ(UltimoErrorWms(k.c), 0);
  raiz.Write("\\Wms\\e.xml", "<ServiceExceptionReport version=\"1.1.1\">\n</ServiceExceptionReport>\n");
  EXPECT_EQ(ComprobarExcepcionWms(k.c, "\\Wms\\e.xml"), 0);
  EXPECT_EQ(UltimoErrorWms(k.c), kWmsExcepcionVacia);
}

// The server list file.
std::string Servidores(const char* fichero) {
  Cliente k;
  std::string out;
  if (!LeerServidoresWms(k.c, fichero)) return "error " + std::to_string(UltimoErrorWms(k.c));
  for (int i = 0; i < NumeroServidoresWms(k.c); ++i) {
    char n[kTextoLargoWms], u[kTextoLargoWms];
    EXPECT_EQ(ObtenerServidorWms(k.c, n, u, i), 1);
    out += std::string(n) + "=" + u + ";";
  }
  return out;
}

TEST(ServidoresWms, AddEditDeleteAndMissingFile) {
  plat::testing::TempRoot raiz;
  raiz.Write("\\Datos\\.keep", "");
  const char* f = "\\Datos\\wms.xml";
  EXPECT_EQ(Servidores(f), "error 11") << "a missing list is created empty";
  EXPECT_TRUE(plat::FileExists(f));
  // Starts at a value that is neither success nor an error used here, so the first step passes
  // only if the call writes 0.
  int codigo = -1;
  // A deleting step keeps the name to delete in nuevo; viejo and url are not used by it.
  struct Paso {
    const char* que;
    const char* viejo;
    const char* nuevo;
    const char* url;
    bool borrar;
    int resultado;
    const char* lista;
  };
  // The steps build on one another and must stay in this order. Names are matched without regard
  // to case, beyond ASCII too: "orto" finds "Orto", and the lowercase \xF1 finds \xD1. A "#" is
  // refused in a name but kept in a URL.
  const Paso pasos[] = {
      {"add", "Orto", "Orto", "http://a/wms", false, 1, "Orto=http://a/wms;"},
      {"add a second", "Catastro \xD1", "Catastro \xD1", "http://c/wms?map=x#y", false, 1,
       "Orto=http://a/wms;Catastro \xD1=http://c/wms?map=x#y;"},
      {"edit moves to the end, renamed", "orto", "Ortofoto", "http://b/wms", false, 1,
       "Catastro \xD1=http://c/wms?map=x#y;Ortofoto=http://b/wms;"},
      {"empty name changes nothing", "Ortofoto", "", "http://z", false, 1,
       "Catastro \xD1=http://c/wms?map=x#y;Ortofoto=http://b/wms;"},
      {"a name with # is refused", "", "A#B", "http://z", false, 0,
       "Catastro \xD1=http://c/wms?map=x#y;Ortofoto=http://b/wms;"},
      {"delete", nullptr, "CATASTRO \xF1", nullptr, true, 1, "Ortofoto=http://b/wms;"},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.que);
    const int r = p.borrar ? BorrarServidorWms(&codigo, f, p.nuevo) : GuardarServidorWms(&codigo, f, p.viejo, p.nuevo, p.url);
    EXPECT_EQ(r, p.resultado);
    // codigo carries over between steps, so the delete after the refused name also shows that
    // success sets it back to 0.
    EXPECT_EQ(codigo, p.resultado ? 0 : kWmsServidorSinSeparador);
    EXPECT_EQ(Servidores(f), p.lista);
  }
  // Looks at the file itself, since a change of element name made in both reader and writer would
  // pass the checks above.
  EXPECT_NE(raiz.Read(f).find("<Nombre>Ortofoto</Nombre>"), std::string::npos);
}

TEST(ServidoresWms, FailedSaveKeepsTheOldFileAndBadFilesReport) {
  plat::testing::TempRoot raiz;
  const char* f = "\\Datos\\wms.xml";
  raiz.Write(f, "<L><Servicios><Nombre>A</Nombre><Direccion>http://a/</Direccion></Servicios>"
                "<Servicios><Nombre>solo</Nombre></Servicios></L>");
  const std::string antes = raiz.Read(f);
  {
    // Writes past 16 bytes fail while this object lives, which is too little for the list. The
    // block ends it before the test writes files again.
    plat::testing::FileSizeLimit lleno(16);
    int codigo = 0;
    EXPECT_EQ(GuardarServidorWms(&codigo, f, "A", "B", "http://b/"), 0);
    EXPECT_EQ(codigo, kWmsFicheroServidores);
  }
  // The comparison covers the whole text, so a file cut short or rewritten in part would fail
  // here.
  EXPECT_EQ(raiz.Read(f), antes);
  EXPECT_EQ(Servidores(f), "A=http://a/;") << "a server without a URL is skipped";
  // XML that ends before its elements are closed. Both reading and deleting must report it rather
  // than treat it as an empty list.
  raiz.Write(f, "<L><Servicios>");
  EXPECT_EQ(Servidores(f), "error 10");
  int codigo = 0;
  EXPECT_EQ(BorrarServidorWms(&codigo, f, "A"), 0);
  EXPECT_EQ(codigo, kWmsFicheroServidores);
  Cliente k;
  char n[kTextoLargoWms], u[kTextoLargoWms];
  // This client has read no list, which is reported by a code of its own.
  EXPECT_EQ(ObtenerServidorWms(k.c, n, u, 0), 0);
  EXPECT_EQ(UltimoErrorWms(k.c), kWmsSinServidores);
}

}  // namespace
