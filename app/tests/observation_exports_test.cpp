// The observation exports: what they write, read back by the program's own
// readers and by Debian's XML, KML and HTML tools, and what a failed write
// leaves behind.
#include <proj.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/exports/html_report.h"
#include "app/exports/observation_exports.h"
#include "app/tests/observation_fixture.h"
#include "gnss/receiver_systems.h"
#include "platform/core/text.h"
#include "platform/testing/write_faults.h"
#include "project/point_lists.h"

namespace {

using ObservationExports = ObservacionesTest;

// No callbacks set: the exports run to the end without reporting progress or asking about
// cancelling.
const AvisosLectura kSinAvisos{};

// A final line break adds no empty line, so the size is the number of lines written. A carriage
// return would stay in the text.
std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

// Degrees, minutes, seconds and hemisphere of each position, in the list and
// in the report's cells, whatever the double of v x 0.01 is.
TEST_F(ObservationExports, DegreesMinutesAndSecondsOfTheListAndTheReport) {
  struct Caso {
    // Degrees times 100 plus minutes, negative for south and west: -3830.5 is 38 degrees 30.5
    // minutes south, written 38 30 30. Zero counts as north and east. The last longitude, 3
    // degrees 59.99999999999 minutes, must carry into 4 0 0 and not show 60 seconds or 60 minutes.
    double lat, lon;
    const char* lista;
    // The report gives seconds with four decimals, the list with seven. \xB0 is the degree sign as
    // a single Windows-1252 byte.
    const char* celdaLat;
    const char* celdaLon;
  } casos[] = {
      {-3830.5, 4015.0, "38 30 30.0000000 S,40 15 0.0000000 E", "38\xB0 30' 30.0000'' S", "40\xB0 15' 0.0000'' E"},
      {4015.0, -4001.0, "40 15 0.0000000 N,40 1 0.0000000 W", "40\xB0 15' 0.0000'' N", "40\xB0 1' 0.0000'' W"},
      {0.0, 0.0, "0 0 0.0000000 N,0 0 0.0000000 E", "0\xB0 0' 0.0000'' N", "0\xB0 0' 0.0000'' E"},
      {4058.0, -359.99999999999, "40 58 0.0000000 N,4 0 0.0000000 W", "40\xB0 58' 0.0000'' N", "4\xB0 0' 0.0000'' W"},
  };
  int i = 0;
  // The increment comes first, so the points are called P1 to P4, matching the i + 1 of the check
  // below.
  for (const Caso& c : casos) Grabar(("P" + std::to_string(++i)).c_str(), c.lat, c.lon, 10.0, "C");
  ASSERT_EQ(EscribirListaGeografica(gFicheroGPS, "\\Msl\\Obra\\g.w84", "", kSinAvisos).puntos, 4);
  ASSERT_EQ(EscribirInformeObservaciones(gFicheroGPS, "\\Msl\\Obra\\r.htm", {4, 5}, kSinAvisos).puntos, 4);
  const std::vector<std::string> lista = Lineas(Leer("\\Msl\\Obra\\g.w84"));
  const std::string informe = Leer("\\Msl\\Obra\\r.htm");
  ASSERT_EQ(lista.size(), 4u);
  i = 0;
  for (const Caso& c : casos) {
    EXPECT_EQ(lista[i], "P" + std::to_string(i + 1) + "," + c.lista + ",10.000,C");
    // The tags on both sides pin the whole cell, so extra characters before or after the position
    // would fail too.
    EXPECT_NE(informe.find(std::string("<small>") + c.celdaLat + "<br>"), std::string::npos) << c.celdaLat;
    EXPECT_NE(informe.find(std::string("<small>") + c.celdaLon + "<br>"), std::string::npos) << c.celdaLon;
    ++i;
  }
}

// The list reads back through the points import's geographic reader, and
// the point-file choice compares file names in any case.
TEST_F(ObservationExports, TheGeographicListReadsBackAndFiltersOnThePointFile) {
  // A1, A2 and A3 share the file name eje.pun in different cases, with two different folders and
  // with none. B1 belongs to another file and drops out when that name is chosen.
  struct Punto {
    const char* nombre;
    double lat, lon, h;
    const char* fichero;
  } puntos[] = {
      {"A1", 4025.50833333, -341.20416667, 657.123, "\\Msl\\Obra\\Eje.pun"},
      {"A2", -3830.123456789, 12.000001, -5.5, "\\Msl\\Otra\\EJE.PUN"},
      {"B1", 4100.0, 200.5, 1.0, "\\Msl\\Obra\\Otro.pun"},
      {"A3", 4159.999999999, -0.000012, 0.0, "eje.pun"},
  };
  for (const Punto& p : puntos) Grabar(p.nombre, p.lat, p.lon, p.h, "cod", p.fichero);
  AnadirLinea("# a comment\n");
  // A point record with too few fields. Like the comment line before it, it must neither count nor
  // stop the export.
  AnadirLinea("P\tshort line\n");
  struct Caso {
    const char* fichero;
    // Indices into puntos, in the order of recording, which the list has to keep.
    std::vector<int> esperados;
  } casos[] = {{"", {0, 1, 2, 3}}, {"\\Other\\eje.Pun", {0, 1, 3}}, {"\\x\\nothing.pun", {}}};
  for (const Caso& c : casos) {
    // Each round writes the same file again, so points left over from the round before would show
    // in the counts.
    ResultadoExportacion r = EscribirListaGeografica(gFicheroGPS, "\\Msl\\Obra\\g.w84", c.fichero, kSinAvisos);
    EXPECT_EQ(r.estado, EstadoExportacion::kHecho);
    EXPECT_EQ(r.puntos, static_cast<long>(c.esperados.size())) << c.fichero;
    CVectorBloques<PuntoGeografico> leidos;
    // Buffers for the reader's two error texts. Its return value of 1 means success.
    char e1[kLongitudTextoError], e2[kLongitudTextoError];
    ASSERT_EQ(LeerFicheroGeografico(leidos, "\\Msl\\Obra\\g.w84", e1, e2), 1);
    ASSERT_EQ(leidos.Numero(), static_cast<int>(c.esperados.size())) << c.fichero;
    for (int i = 0; i < leidos.Numero(); ++i) {
      // Goes from the position in the filtered list to the point recorded: with {0, 1, 3}, the
      // third line read is compared with A3.
      const Punto& p = puntos[c.esperados[static_cast<std::size_t>(i)]];
      EXPECT_STREQ(leidos[i].Nombre, p.nombre);
      // Within 1e-7 seconds of arc of what the observation file holds (8
      // decimals of a minute); 4159.99999999... is recorded as 4160.0, 42
      // degrees, which the list writes as 42 0 0.
      double leida = 0, grabada = 0;
      ConvertirGGMMADecimal(leida, leidos[i].Latitud);
      // Repeats the rounding of the observation file: -3830.123456789 becomes -3830.12345679. Both
      // values then pass through the same conversion, so the comparison is in decimal degrees.
      ConvertirGGMMADecimal(grabada, std::round(p.lat * 1e8) / 1e8);
      // 1e-7 seconds is about 2.8e-11 degrees; the added 1e-12 covers the rounding of doubles.
      EXPECT_NEAR(leida, grabada, 1e-7 / 3600 + 1e-12) << p.nombre;
      ConvertirGGMMADecimal(leida, leidos[i].Longitud);
      ConvertirGGMMADecimal(grabada, std::round(p.lon * 1e8) / 1e8);
      EXPECT_NEAR(leida, grabada, 1e-7 / 3600 + 1e-12) << p.nombre;
      // Half a unit of the third decimal, the precision with which the list writes heights.
      EXPECT_NEAR(leidos[i].Altura, p.h, 5e-4);
      EXPECT_STREQ(leidos[i].Codigo, "cod");
    }
  }
}

// A line of text and the placemarks of a KML file as GDAL's KML driver reads them.
struct Marca {
  std::string nombre, descripcion;
  // Longitude, latitude and height of each vertex one after another: three numbers for a point,
  // six for a line of two points.
  std::vector<double> coordenadas;
};
// The numbers of a text, in order.
std::vector<double> Numeros(const std::string& t) {
  std::vector<double> r;
  const char* p = t.c_str();
  while (*p) {
    // A minus counts only before a digit, so a hyphen in a word is passed over. Looking at p[1]
    // reaches the terminator at most.
    if ((*p >= '0' && *p <= '9') || (*p == '-' && p[1] >= '0' && p[1] <= '9')) {
      char* fin = nullptr;
      r.push_back(std::strtod(p, &fin));
      // strtod has consumed at least one digit here, so the loop moves on. An exponent is taken
      // along with its number.
      p = fin;
    } else {
      ++p;
    }
  }
  return r;
}

std::vector<Marca> LeerKML(const std::string& ruta, std::string& salida) {
  // GDAL_SKIP removes the driver called KML, so another driver for the format has to open the
  // file. The single quotes keep the shell from acting on the & and < in the test's path. The raw
  // output goes back to the caller for its failure messages.
  Ejecutar("ogrinfo --config GDAL_SKIP KML -ro -al -geom=ISO_WKT '" + ruta + "'", salida);
  std::vector<Marca> r;
  std::istringstream in(salida);
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("OGRFeature(", 0) == 0) r.emplace_back();
    // Lines before the first feature describe the layer and can mention geometry types; with no
    // mark to fill they are passed over.
    if (r.empty()) continue;
    const std::size_t igual = l.find(" (String) = ");
    if (igual != std::string::npos) {
      // Field lines are indented: in "  Name (String) = P2" the name starts at 2 and the separator
      // at 6, which gives "Name". The separator is 12 characters long, hence the offset for the
      // value.
      const std::string campo = l.substr(l.find_first_not_of(' '), igual - l.find_first_not_of(' '));
      const std::string valor = l.substr(igual + 12);
      // Accepts either capitalisation of the field name.
      if (campo == "Name" || campo == "name") r.back().nombre = valor;
      if (campo == "Description" || campo == "description") r.back().descripcion = valor;
    } else if (l.find("POINT") != std::string::npos || l.find("LINESTRING") != std::string::npos) {
      r.back().coordenadas = Numeros(l.substr(l.find('(')));
    }
  }
  return r;
}

TEST_F(ObservationExports, KmlIsValidXmlInItsNamespaceAndReadsBackWithGdal) {
  // Windows-1252 bytes. The literal is split after \xED because a hexadecimal escape would
  // otherwise swallow the "a" that follows as one more digit.
  const char* fichero = "\\Msl\\Obra\\1 V\xED" "a \xD1&<.pun";
  Grabar("\xD1u & <b>", 4025.5, -341.25, 657.123, "C\xF3" "d<1>&\"", fichero);
  Grabar("P2", -3830.5, 12.75, -5.5, "", "\\Msl\\Obra\\Otro.pun");
  // The same file name with the case changed, accented letters included, in another folder. The
  // count of 2 for one file depends on the comparison folding those letters as well as the plain
  // ones.
  Grabar("P3", 4026.0, -341.0, 700.0, "x", "\\otra\\1 V\xCD" "A \xF1&<.PUN");
  struct Caso {
    const char* nombre;
    const char* fichero;
    bool linea;
    long puntos;
  } casos[] = {{"all points", "", false, 3}, {"one file", fichero, false, 2}, {"a line", fichero, true, 2},
               {"no match", "\\x\\nada.pun", false, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The output's own name holds & and <, because it becomes the document name and must be
    // escaped there.
    ResultadoExportacion r = EscribirKML(gFicheroGPS, "\\Msl\\Obra\\s&<.kml", c.fichero, c.linea, kSinAvisos);
    ASSERT_EQ(r.estado, EstadoExportacion::kHecho);
    EXPECT_EQ(r.puntos, c.puntos);
    const std::string real = root_.Real("\\Msl\\Obra\\s&<.kml");
    std::string salida;
    // Parsing alone proves that the file is well formed; the namespace is asked for separately,
    // and its printed line break is cut off before comparing.
    EXPECT_EQ(Ejecutar("xmllint --noout '" + real + "'", salida), 0) << salida;
    EXPECT_EQ(Ejecutar("xmllint --xpath \"namespace-uri(/*)\" '" + real + "'", salida), 0);
    EXPECT_EQ(salida.substr(0, salida.find('\n')), "http://www.opengis.net/kml/2.2");
    const std::string texto = Leer("\\Msl\\Obra\\s&<.kml");
    EXPECT_NE(texto.find("<name>s&amp;&lt;.kml</name>"), std::string::npos);
    std::vector<Marca> marcas = LeerKML(real, salida);
    if (c.linea) {
      ASSERT_EQ(marcas.size(), 1u) << salida;
      // The line takes its name from the point file without folder or extension, converted to
      // UTF-8. The reader has already turned the entities back into & and <.
      EXPECT_EQ(marcas[0].nombre, "1 V\xC3\xAD" "a \xC3\x91&<") << salida;
      // Blanks, accented letters and symbols each become one underscore, so the blank, the N with
      // tilde, & and < give the four at the end.
      EXPECT_NE(texto.find("<Style id=\"linea_1_V_a____\">"), std::string::npos) << texto;
      // KML puts longitude first. 341.25 west is -(3 + 41.25/60) = -3.6875 and 4025.5 is 40 +
      // 25.5/60 = 40.425. P2 belongs to another file, so the line joins P1 of this list directly
      // to P3.
      const std::vector<double> esperadas = {-3.6875, 40.425, 657.123, -3.6833333333333333, 40.4333333333333333, 700.0};
      ASSERT_EQ(marcas[0].coordenadas.size(), esperadas.size()) << salida;
      for (std::size_t i = 0; i < esperadas.size(); ++i) EXPECT_NEAR(marcas[0].coordenadas[i], esperadas[i], 1e-9);
      continue;
    }
    ASSERT_EQ(marcas.size(), static_cast<std::size_t>(c.puntos)) << salida;
    if (c.puntos == 0) {
      // With no matching point the export still succeeds and leaves a valid document whose folder
      // holds a name and no placemarks.
      EXPECT_NE(texto.find("<Folder>\n<name>" + plat::Cp1252ToUtf8(M(0, 1, 7)) + "</name>\n</Folder>"),
                std::string::npos);
      continue;
    }
    EXPECT_EQ(marcas[0].nombre, "\xC3\x91u & <b>");
    // The break is part of the description's text, while the markup typed into the code must come
    // back as plain characters.
    EXPECT_EQ(marcas[0].descripcion, "C\xC3\xB3" "d<1>&\"<br/>");
    ASSERT_EQ(marcas[0].coordenadas.size(), 3u);
    EXPECT_NEAR(marcas[0].coordenadas[0], -3.6875, 1e-12);
    EXPECT_NEAR(marcas[0].coordenadas[1], 40.425, 1e-12);
    EXPECT_NEAR(marcas[0].coordenadas[2], 657.123, 1e-9);
  }
}

// Debian's html5lib parses the report; the Python prints what a browser sees.
const char* kLeerHtml = R"PY(
import sys, html5lib
doc = html5lib.parse(open(sys.argv[1], 'rb'), transport_encoding='windows-1252', namespaceHTMLElements=False)
for tr in doc.iter('tr'):
    cells = [c for c in tr if c.tag in ('th', 'td')]
    print(cells[0].tag if cells else '-', '|'.join(''.join(c.itertext()) for c in cells))
print('inside cells', sum(1 for tr in doc.iter('tr') for c in tr for e in c.iter() if e.tag not in ('th', 'td', 'small', 'br')))
print('a', len(list(doc.iter('a'))))
)PY";

TEST_F(ObservationExports, TheReportHasOneColumnPerComponentInListOrderAndEscapesEveryText) {
  // The code contains what looks like a template placeholder as well as markup. Both must reach
  // the cell as typed.
  Grabar("<b>&", 4025.5, -341.25, 1.0, "#TIME# & <i>");
  AnadirLinea("# header\n");
  Grabar("P2", 4026.5, -341.5, 2.0, "K2");
  Grabar("P3", 4027.5, -341.75, 3.0, "K3");
  // The columns follow the order of this list, not the numbers: 13 gives the code, 0 the date and
  // 5 the longitude. The second report asks for component 2 alone, the point's name.
  ResultadoExportacion r = EscribirInformeObservaciones(gFicheroGPS, "\\Msl\\Obra\\r.htm", {13, 0, 5}, kSinAvisos);
  ASSERT_EQ(EscribirInformeObservaciones(gFicheroGPS, "\\Msl\\Obra\\n.htm", {2}, kSinAvisos).puntos, 3);
  ASSERT_EQ(r.estado, EstadoExportacion::kHecho);
  EXPECT_EQ(r.puntos, 3);
  const std::string html = Leer("\\Msl\\Obra\\r.htm");
  EXPECT_EQ(html.find("<a href"), std::string::npos) << "no link paragraph without a link";
  EXPECT_NE(html.find("<hr width = \"20%\"; heigth = \"5\">"), std::string::npos);
  // The title holds the full path of the observation file; the caption checked further down holds
  // its name alone.
  EXPECT_NE(html.find("<title>\\Msl\\Obra\\Obra.gps</title>"), std::string::npos);
  root_.Write("\\leer.py", kLeerHtml);
  std::string salida;
  ASSERT_EQ(Ejecutar("/usr/bin/python3 '" + root_.Real("\\leer.py") + "' '" + root_.Real("\\Msl\\Obra\\r.htm") + "'",
                     salida),
            0)
      << salida;
  const std::string cab = M(1, 2, 61) + "|" + M(0, 8, 140) + "|" + M(0, 8, 135);
  // Longitude -341.25 is 3 degrees 41.25 minutes west, hence 41' 15''. The "inside cells 0" line
  // proves that <i> in the code arrived as text: had it been parsed as a tag, it would have been
  // counted.
  const std::vector<std::string> esperado = {
      "th " + cab,
      "td #TIME# & <i>|31/12/2026|3\xB0 41' 15.0000'' W",
      "td K2|31/12/2026|3\xB0 41' 30.0000'' W",
      "td K3|31/12/2026|3\xB0 41' 45.0000'' W",
      "inside cells 0",
      "a 0",
  };
  std::vector<std::string> obtenido;
  // The parser's output is UTF-8 and the catalogue texts are Windows-1252, so each line is
  // converted before the comparison.
  for (const std::string& l : Lineas(salida)) obtenido.push_back(plat::Utf8ToCp1252(l));
  EXPECT_EQ(obtenido, esperado) << salida;
  EXPECT_NE(html.find("<caption><big><big><big><b><font color=\"#000000\">Obra.gps</font>"), std::string::npos);
  ASSERT_EQ(Ejecutar("/usr/bin/python3 '" + root_.Real("\\leer.py") + "' '" + root_.Real("\\Msl\\Obra\\n.htm") + "'",
                     salida),
            0);
  EXPECT_EQ(Lineas(salida), (std::vector<std::string>{"th " + M(0, 1, 85), "td <b>&", "td P2", "td P3", "inside cells 0", "a 0"}))
      << salida;
}

TEST_F(ObservationExports, HtmlPlaceholdersAreReplacedOnceAndTheLinkParagraphOnlyWithALink) {
  // The title and the link text are themselves spelled like placeholders. Replacing in several
  // passes would put the author into the title and the time into the link; a single pass leaves
  // both as they were given.
  CInformeHTML con("\\Msl\\a.htm", "#AUTHOR#", "<me>", "", "http://x/?a=1&b=\"2\"", "#TIME#", "", "", "", "");
  // Inside the attribute & and the quotes must be entities, as a bare quote would end the href
  // early.
  EXPECT_NE(con.Pie().find("<p><a href=\"http://x/?a=1&amp;b=&quot;2&quot;\">#TIME#</a></p>"), std::string::npos)
      << con.Pie();
  EXPECT_EQ(con.AbrirFilaTitulos(), 1);
  EXPECT_EQ(con.EscribirPie(), 1);
  EXPECT_TRUE(con.Terminar());
  // Read after Terminar has reported success, which is what completes the output.
  const std::string a = Leer("\\Msl\\a.htm");
  EXPECT_NE(a.find("<title>#AUTHOR#</title>\n<meta name=\"author\" content=\"&lt;me&gt;\">"), std::string::npos);
  CInformeHTML sin("\\Msl\\b.htm", "", "", "", "", "", "", "", "", "");
  EXPECT_EQ(sin.Pie().find("<p>"), std::string::npos);
  int d = 0, mes = 0, anyo = 0, h = 0, mi = 0, se = 0;
  // Finds the end of the tag before the date. The marker is three characters long, so the date
  // starts at hr + 3.
  const std::size_t hr = sin.Pie().find("\">\n");
  ASSERT_NE(hr, std::string::npos);
  // Six conversions mean that day, month, year, hour, minute and second were all found in that
  // order.
  EXPECT_EQ(std::sscanf(sin.Pie().c_str() + hr + 3, "%2d/%2d/%4d   %2d:%2d:%2d\n</CENTER>", &d, &mes, &anyo, &h, &mi, &se), 6)
      << sin.Pie();
  EXPECT_GE(anyo, 2000);
}

// Expected points: the sentence log's decodes (lat, lon, altHAE) projected
// with PROJ, one for each GGA of the log with a fix: the TPV report that
// follows it before the log's next GGA (the check file also holds GGA
// sentences of its own, which are not in the log). A first epoch without a
// report of its own has no expected point.
using Esperado = std::optional<std::array<double, 3>>;
std::vector<Esperado> Esperados(const std::string& log, const std::string& chk, const char* crs) {
  // Looks at the sentence type after the two talker letters, so $GPGGA and $GNGGA both count.
  auto EsGGA = [](const std::string& l) { return l.size() > 6 && l[0] == '$' && l.compare(3, 4, "GGA,") == 0; };
  auto ConFijo = [](const std::string& l) {
    std::vector<std::string> c;
    std::istringstream s(l);
    for (std::string f; std::getline(s, f, ',');) c.push_back(f);
    // Field 6, counting the sentence name as 0, is the fix quality. Zero means no fix, and an
    // empty field reads as zero too.
    return c.size() > 6 && std::atoi(c[6].c_str()) > 0;
  };
  std::vector<std::string> frases;
  {
    std::istringstream in(log);
    for (std::string l; std::getline(in, l);) {
      // Line endings are removed here and again for the check file, because whole lines are
      // compared.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      if (EsGGA(l)) frases.push_back(l);
    }
  }
  // The key is passed with its quotes and colon, so the number starts right after it. When the key
  // is missing, v keeps its value and the result is false.
  auto Valor = [](const std::string& l, const char* clave, double& v) {
    const std::size_t i = l.find(clave);
    if (i == std::string::npos) return false;
    v = std::strtod(l.c_str() + i + std::strlen(clave), nullptr);
    return true;
  };
  std::vector<Esperado> r;
  PJ_CONTEXT* ctx = proj_context_create();
  PJ* p = proj_create_crs_to_crs(ctx, "EPSG:4979", crs, nullptr);
  // EPSG:4979 takes latitude first; the normalised transformation takes longitude first and gives
  // easting before northing. If either object cannot be made, n is null, the loop does not run and
  // the caller stops on the empty result.
  PJ* n = p ? proj_normalize_for_visualization(ctx, p) : nullptr;
  std::ifstream in(chk);
  std::size_t siguiente = 0;
  bool pendiente = false;
  for (std::string l; n && std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // siguiente marks the log's next GGA. The check file's lines are matched against that one
    // alone, so its other GGA sentences change nothing.
    if (siguiente < frases.size() && l == frases[siguiente]) {
      ++siguiente;
      // A GGA without a fix clears the flag, so that a report after it is not credited to the
      // epoch before.
      pendiente = ConFijo(l);
      // Reserves the place at once. If no report follows, it stays empty and the positions after
      // it keep their index.
      if (pendiente) r.emplace_back();
      continue;
    }
    double lat = 0, lon = 0, alt = 0;
    // A report lacking any of the three values leaves the epoch waiting, so a later complete one
    // can still fill it.
    if (pendiente && l.find("\"class\":\"TPV\"") != std::string::npos && Valor(l, "\"lat\":", lat) &&
        Valor(l, "\"lon\":", lon) && Valor(l, "\"altHAE\":", alt)) {
      PJ_COORD b = proj_trans(n, PJ_FWD, proj_coord(lon, lat, alt, 0));
      r.back() = std::array<double, 3>{b.xyz.x, b.xyz.y, b.xyz.z};
      // The first complete report after the sentence counts; later ones for the same epoch are
      // ignored.
      pendiente = false;
    }
  }
  // Both transformations are released before the context they were created in.
  if (n) proj_destroy(n);
  if (p) proj_destroy(p);
  proj_context_destroy(ctx);
  return r;
}

TEST_F(ObservationExports, ProjectedTextTakesEachGgaWithAFixAsPROJProjectsItsDecode) {
  struct Caso {
    const char* log;
    const char* epsg;
  } casos[] = {{"nmea-rtk.log", "32615"}, {"ublox-zed-f9r.log", "32632"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.log);
    // The export takes no coordinate system, so the one it projects to must be set first. It has
    // to be the same EPSG code that Esperados receives below.
    ASSERT_EQ(PrepararSistemasGPS(c.epsg, "GDS_WGE", "", ""), 1);
    // Binary mode keeps the log's line endings as they are.
    std::ifstream in(std::string(FIELDORA_TESTDATA_DIR) + "/nmea/" + c.log, std::ios::binary);
    std::string log((std::istreambuf_iterator<char>(in)), {});
    // A GGA cut to eleven fields and one with a wrong checksum count for nothing.
    log += "$GPGGA,120000.00,4134.49795459,N,09345.03431408,W,2,10,0.9,278.161,M\r\n";
    // These go at the end for a reason: Esperados waits for the log's sentences in order, and one
    // in the middle that the check file lacks would keep all later ones from matching.
    log += "$GPGGA,120000.00,4134.49795459,N,09345.03431408,W,2,10,0.9,278.161,M,-31.442,M,6.6,0133*00\r\n";
    root_.Write("\\Msl\\Obra\\log.txt", log);
    ResultadoExportacion r = EscribirTextoProyectado("\\Msl\\Obra\\log.txt", "\\Msl\\Obra\\xyz.txt");
    ASSERT_EQ(r.estado, EstadoExportacion::kHecho);
    const auto esperados = Esperados(log, std::string(FIELDORA_TESTDATA_DIR) + "/nmea/" + c.log + ".chk",
                                     (std::string("EPSG:") + c.epsg).c_str());
    const std::vector<std::string> lineas = Lineas(Leer("\\Msl\\Obra\\xyz.txt"));
    ASSERT_FALSE(esperados.empty());
    // One output line for each GGA with a fix, so a sentence wrongly taken or dropped shows here
    // before coordinates are compared.
    ASSERT_EQ(lineas.size(), esperados.size());
    EXPECT_EQ(r.puntos, static_cast<long>(esperados.size()));
    std::size_t comparados = 0;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      long n = 0;
      double x = 0, y = 0, z = 0;
      ASSERT_EQ(std::sscanf(lineas[i].c_str(), "%ld %lf %lf %lf", &n, &x, &y, &z), 4) << lineas[i];
      EXPECT_EQ(n, static_cast<long>(i + 1));
      // Such an epoch still has its line and number in the output; there is just no position to
      // compare it with.
      if (!esperados[i]) continue;
      ++comparados;
      // A millimetre, one unit of the last decimal written.
      EXPECT_NEAR(x, (*esperados[i])[0], 1e-3) << i;
      EXPECT_NEAR(y, (*esperados[i])[1], 1e-3) << i;
      EXPECT_NEAR(z, (*esperados[i])[2], 1e-3) << i;
    }
    // At most one line may go without comparison, the first epoch. More gaps would mean that the
    // matching had failed while the test seemed to pass.
    EXPECT_GE(comparados + 1, lineas.size());
  }
}

// Fields are split at every comma: an empty HDOP or age moves nothing, an
// empty altitude or separation is a missing one.
TEST_F(ObservationExports, EmptySentenceFieldsStayInTheirPlace) {
  ASSERT_EQ(PrepararSistemasGPS("32630", "GDS_WGE", "", ""), 1);
  double x = 0, y = 0, z = 0;
  // Height is altitude plus geoid separation, 10 + 50 = 60. The position is 40 degrees north, 3
  // degrees west, the same one that the sentences below carry.
  ASSERT_EQ(ProyectarPosicionGPS(&x, &y, &z, 4000.0, -300.0, 60.0), 1);
  char esperado[120];
  // Two of the five sentences count: those without altitude or without separation are left out,
  // and the GSA is another type. The lines are numbered by points written, not by sentences read.
  // None has a checksum, and that alone does not exclude them.
  std::snprintf(esperado, sizeof esperado, "1 %0.3lf %0.3lf %0.3lf\n2 %0.3lf %0.3lf %0.3lf\n", x, y, z, x, y, z);
  root_.Write("\\Msl\\Obra\\log.txt",
              "$GPGGA,1,4000.0,N,00300.0,W,1,8,,10,M,50,M,,\n"
              "$GNGGA,1,4000.0,N,00300.0,W,1,,1.0,10,M,50,M,,\n"
              "$GPGGA,1,4000.0,N,00300.0,W,1,8,1.0,,M,50,M,,\n"
              "$GPGGA,1,4000.0,N,00300.0,W,1,8,1.0,10,M,,M,,\n"
              "$GPGSA,A,3,4000.0,N,00300.0,W,1,8,1.0,10,M,50,M,,\n");
  ResultadoExportacion r = EscribirTextoProyectado("\\Msl\\Obra\\log.txt", "\\Msl\\Obra\\xyz.txt");
  EXPECT_EQ(r.puntos, 2);
  EXPECT_EQ(Leer("\\Msl\\Obra\\xyz.txt"), esperado);
}

TEST_F(ObservationExports, ProjectedTextRefusesItsOwnLogAsOutputAndAMissingLog) {
  root_.Write("\\Msl\\Obra\\log.txt", "$GPGGA,1,4000.0,N,00300.0,W,1,8,1,10,M,50,M,,*7C\n");
  // The same path in another case is the same file. It must be refused before the output replaces
  // it, which the unchanged contents below confirm.
  EXPECT_EQ(EscribirTextoProyectado("\\Msl\\Obra\\log.txt", "\\MSL\\obra\\LOG.TXT").estado,
            EstadoExportacion::kErrorSalida);
  EXPECT_EQ(Leer("\\Msl\\Obra\\log.txt"), "$GPGGA,1,4000.0,N,00300.0,W,1,8,1,10,M,50,M,,*7C\n");
  // A log that cannot be found is reported as having no observations, not as an output error.
  EXPECT_EQ(EscribirTextoProyectado("\\Msl\\Obra\\none.txt", "\\Msl\\Obra\\o.txt").estado,
            EstadoExportacion::kSinObservaciones);
}

// A disk that fills while writing: the writer says so and the old output is
// there byte for byte.
TEST_F(ObservationExports, AWriteThatFailsKeepsTheOldOutput) {
  ASSERT_EQ(PrepararSistemasGPS("32630", "GDS_WGE", "", ""), 1);
  // Enough points, and as many log sentences below, for each export to grow past the 8000-byte
  // limit used further down.
  for (int i = 0; i < 400; ++i) Grabar(("P" + std::to_string(i)).c_str(), 4025.5 + i * 1e-4, -341.25, 600.0, "code");
  std::string log;
  for (int i = 0; i < 400; ++i) log += "$GPGGA,1,4025.5,N,00341.25,W,4,8,1,10,M,50,M,,\n";
  root_.Write("\\Msl\\Obra\\log.txt", log);
  const std::string antiguo(3000, 'v');
  struct Caso {
    const char* nombre;
    std::function<ResultadoExportacion(const char*)> escribir;
  } casos[] = {
      {"list", [](const char* s) { return EscribirListaGeografica(gFicheroGPS, s, "", kSinAvisos); }},
      {"kml", [](const char* s) { return EscribirKML(gFicheroGPS, s, "", false, kSinAvisos); }},
      {"kml line", [](const char* s) { return EscribirKML(gFicheroGPS, s, "Obra.pun", true, kSinAvisos); }},
      {"report", [](const char* s) { return EscribirInformeObservaciones(gFicheroGPS, s, {0, 2, 13}, kSinAvisos); }},
      {"projected", [](const char* s) { return EscribirTextoProyectado("\\Msl\\Obra\\log.txt", s); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Put back in each round, because the successful export at the end of the round before has
    // replaced it.
    root_.Write("\\Msl\\Obra\\out.txt", antiguo);
    ResultadoExportacion r;
    {
      // The inner block ends the limit before the results are read and the export is repeated, so
      // it affects this one write alone.
      plat::testing::FileSizeLimit limite(8000);
      r = c.escribir("\\Msl\\Obra\\out.txt");
    }
    EXPECT_EQ(r.estado, EstadoExportacion::kErrorSalida);
    EXPECT_EQ(Leer("\\Msl\\Obra\\out.txt"), antiguo);
    // The failed write must not leave a hidden file in the folder either.
    EXPECT_EQ(plat::testing::CountHidden(root_.Real("\\Msl\\Obra")), 0);
    // Without the limit the same export goes through.
    EXPECT_EQ(c.escribir("\\Msl\\Obra\\out.txt").estado, EstadoExportacion::kHecho);
    // Shows that the limit was really reached. A shorter output would have been written in full
    // and the failure above would not have been tested.
    EXPECT_GT(Leer("\\Msl\\Obra\\out.txt").size(), 8000u);
  }
}

// The percentage is bytes x 100 / size in 64 bits, shown only when it
// changes; the bar steps at most once a hundredth.
TEST_F(ObservationExports, ProgressCountsBytesIn64BitsAndStopsOnCancel) {
  int pasos = 0;
  std::vector<int> textos;
  AvisosLectura a;
  a.paso = [&] { ++pasos; };
  a.texto = [&](int p) { textos.push_back(p); };
  const std::int64_t grande = 200LL * 50000000;  // 10 GB: count x 100 overflows 32 bits
  AvanceLectura avance(grande, a);
  // Each call adds 50,000,000 bytes, half of one per cent, so 200 calls make 100 steps, one for
  // every two calls.
  for (int i = 0; i < 200; ++i) avance.Linea(static_cast<std::size_t>(grande / 200));
  EXPECT_EQ(pasos, 100);
  ASSERT_FALSE(textos.empty());
  EXPECT_EQ(textos.back(), 100);
  // Strictly rising values prove that a percentage is not sent twice, although two calls in a row
  // can fall on the same one.
  for (std::size_t i = 1; i < textos.size(); ++i) EXPECT_GT(textos[i], textos[i - 1]);
  for (int i = 0; i < 50; ++i) Grabar(("P" + std::to_string(i)).c_str(), 4025.5, -341.25, 600.0);
  root_.Write("\\Msl\\Obra\\out.w84", "old");
  int lineas = 0;
  AvisosLectura cancelar;
  // Answers yes from the eleventh time it is asked, well before the 50 recorded points are
  // through, so the export is stopped part of the way.
  cancelar.cancelado = [&] { return ++lineas > 10; };
  EXPECT_EQ(EscribirListaGeografica(gFicheroGPS, "\\Msl\\Obra\\out.w84", "", cancelar).estado,
            EstadoExportacion::kCancelado);
  // Cancelling leaves the previous file in place, just as a failed write does.
  EXPECT_EQ(Leer("\\Msl\\Obra\\out.w84"), "old");
}

}  // namespace
