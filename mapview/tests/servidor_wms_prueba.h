#pragma once
// WMS peers for the tests: Debian's MapServer CGI program serving the shared
// shapefiles (csah as lines, anno as polygons) through the test HTTP server,
// and scripted answers for what MapServer does not produce.
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/testing/http_test_server.h"
#include "platform/testing/test_data.h"

namespace prueba {

inline constexpr const char* kMapServer = "/usr/lib/cgi-bin/mapserv";

inline bool HayMapServer() { return ::access(kMapServer, X_OK) == 0; }

// The map file and MapServer's configuration in carpeta (a Linux folder).
class MapServerWms {
 public:
  explicit MapServerWms(const std::string& carpeta) : mapa_(carpeta + "/pruebas.map"), config_(carpeta + "/ms.conf") {
    std::ofstream m(mapa_);
    m << "MAP\n  NAME \"pruebas\"\n  EXTENT 257104 4751595 492684 5226769\n  SIZE 400 300\n  UNITS METERS\n"
         "  IMAGECOLOR 255 255 255\n  SHAPEPATH \""
      << plat::testing::TestDataPath("shapefiles")
      << "\"\n  PROJECTION \"init=epsg:26915\" END\n"
         "  OUTPUTFORMAT NAME \"jpeg\" DRIVER \"AGG/JPEG\" MIMETYPE \"image/jpeg\" IMAGEMODE RGB EXTENSION \"jpg\" END\n"
         "  WEB METADATA\n    \"wms_title\" \"Carreteras de prueba\"\n    \"wms_onlineresource\" \"http://127.0.0.1/\"\n"
         "    \"wms_srs\" \"EPSG:26915\"\n    \"wms_enable_request\" \"*\"\n  END END\n"
         "  LAYER NAME \"csah\" TYPE LINE STATUS ON DATA \"csah\" PROJECTION \"init=epsg:26915\" END\n"
         "    METADATA \"wms_title\" \"Carreteras\" END\n    CLASS STYLE COLOR 200 0 0 WIDTH 3 END END\n  END\n"
         "  LAYER NAME \"anno\" TYPE POLYGON STATUS ON DATA \"anno\" PROJECTION \"init=epsg:26915\" END\n"
         "    METADATA \"wms_title\" \"Anotaciones\" END\n    CLASS STYLE COLOR 0 120 0 OUTLINECOLOR 0 0 0 END END\n  END\n"
         "END\n";
    std::ofstream c(config_);
    c << "CONFIG\n  ENV\n    MS_MAPFILE \"" << mapa_ << "\"\n    MS_MAP_PATTERN \"^" << carpeta << "/\"\n  END\nEND\n";
    servidor_ = std::make_unique<plat::testing::HttpTestServer>([this](const plat::testing::HttpRequest& r) {
      return plat::testing::RunCgi(kMapServer, r, {{"MAPSERVER_CONFIG_FILE", config_}});
    });
  }
  // The service URL, with the map named in its query when conMapa.
  std::string Url(bool conMapa = false) const {
    return servidor_->Url("/cgi-bin/mapserv") + (conMapa ? "?map=" + mapa_ : "");
  }
  plat::testing::HttpTestServer& Servidor() { return *servidor_; }

 private:
  std::string mapa_;
  std::string config_;
  std::unique_ptr<plat::testing::HttpTestServer> servidor_;
};

inline const char* kDosExcepciones =
    "<?xml version='1.0' encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE ServiceExceptionReport SYSTEM \"http://schemas.opengis.net/wms/1.1.1/exception_1_1_1.dtd\">\n"
    "<ServiceExceptionReport version=\"1.1.1\">\n"
    "<ServiceException code=\"InvalidSRS\">SRS no admitido</ServiceException>\n"
    "<ServiceException>Capa desconocida: r\xC3\xADo</ServiceException>\n"
    "</ServiceExceptionReport>\n";

inline const char* kSinCapaConNombre =
    "<?xml version='1.0' encoding=\"UTF-8\"?>\n"
    "<WMT_MS_Capabilities version=\"1.1.1\">\n"
    "<Capability><Request><GetMap><Format>image/jpeg</Format></GetMap></Request>\n"
    "<Layer><Title>Ra\xC3\xADz</Title><BoundingBox SRS=\"EPSG:25830\" minx=\"1\" miny=\"2\" maxx=\"3\" maxy=\"4\"/>\n"
    "<Layer><Title>Sin nombre</Title></Layer></Layer>\n"
    "</Capability></WMT_MS_Capabilities>\n";

}  // namespace prueba
