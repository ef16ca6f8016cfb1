// The profile frame: what is large, text heights and ticks, station steps,
// the small vertical margin, and elevation labels through the exaggeration.
#include "mapview/marco_perfil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mapview/entidad_texto.h"
#include "mapview/entidades_lineales.h"
#include "mapview/tests/vista_prueba.h"

namespace {

// Draws profile frames into a view and reads the result back from the layer they were drawn on.
// Leer sorts that layer's entities into texts and lines, keeping their order, and the tests tell
// labels, ticks and captions apart by position, shape and first letters. A layer that does not
// exist gives two empty lists. The pointers are the layer's own entities, so each case reads them
// before the layers are cleared for the next one.
struct Dibujado {
  std::vector<CEntidadTexto*> textos;
  std::vector<CEntidadLinea*> lineas;
};

Dibujado Leer(CVistaMapa& v, const std::string& capa) {
  Dibujado d;
  CCapaDibujo* c = v.Dibujo().Capa(capa.c_str());
  if (!c) return d;
  for (int i = 0; i < c->NumeroEntidades(); ++i) {
    if (auto* t = dynamic_cast<CEntidadTexto*>(c->Entidad(i))) d.textos.push_back(t);
    if (auto* l = dynamic_cast<CEntidadLinea*>(c->Entidad(i))) d.lineas.push_back(l);
  }
  return d;
}

bool Empieza(const CEntidadTexto* t, const char* inicio) { return std::strncmp(t->Texto(), inicio, std::strlen(inicio)) == 0; }

TEST(MarcoPerfil, TextHeightFromTheSpan) {
  struct Caso {
    double x0, x1, y0, y1, t, altura;
  };
  // Rows of equal length show that a low span halves the height: going from 50 to 30 takes 4 to 2,
  // and from 50 to 10 takes 16 to 8. The height does not simply grow with length either, as 5000
  // gives 20 and 20000 gives 16.
  for (const Caso& c : {Caso{0, 400, 0, 50, 4, 4}, Caso{0, 400, 0, 30, 4, 2}, Caso{0, 800, 0, 50, 4, 6.4},
                        Caso{0, 5000, 0, 50, 4, 20}, Caso{0, 20000, 0, 50, 4, 16}, Caso{0, 20000, 0, 10, 4, 8}})
    EXPECT_DOUBLE_EQ(AlturaTextoPerfil(c.x0, c.x1, c.y0, c.y1, c.t), c.altura) << c.x1 << " " << c.y1;
}

TEST(MarcoPerfil, SmallAndLargeFrames) {
  prueba::Pantalla p;
  CVistaMapa& v = p.Vista();
  const std::string perfil = ObtenerMensaje(0, 4, 143);
  struct Caso {
    const char* nombre;
    double xMin, yMin, xMax, yMax, my, mx;
    bool grande;
    double altura, marca, yBase;
    int etiquetasPK;
  };
  // yBase is yMin less the margin in use: margins of 0 and 3 both become 2.5 and give 97.5, while
  // 5 gives 95. In the last row the text height is 48, and 12000 / 1000 gives the 12 labels.
  const Caso casos[] = {
      // width 40, height 10: not large at exaggeration 1
      {"40 x 10", 0, 100, 40, 105, 0, 0, false, 0.5, 0.2, 97.5, 8},
      {"margin 3 becomes 2.5", 0, 100, 40, 105, 3, 0, false, 0.5, 0.2, 97.5, 8},
      {"margin 5 is kept", 0, 100, 40, 105, 5, 0, false, 0.5, 0.2, 95, 8},
      // width 12000: station step 1000
      {"12000 wide", 0, 0, 12000, 100, 25, 0, true, 4.0 * 12000 * 0.001 + 0, 1.0, -25, 12},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases share one view and one layer, so what the previous one drew has to go first.
    v.BorrarCapas();
    v.FijarExageracionVertical(1);
    DibujarMarcoPerfil(v, c.xMin, c.yMin, c.xMax, c.yMax, c.my, c.mx, perfil.c_str(), 0);
    const Dibujado d = Leer(v, perfil);
    ASSERT_FALSE(d.lineas.empty());
    // The baseline comes first.
    EXPECT_DOUBLE_EQ(d.lineas[0]->Extremo1().y, c.yBase);
    EXPECT_DOUBLE_EQ(d.lineas[0]->Extremo2().x, c.xMax + c.mx);
    int pk = 0, extremos = 0;
    for (const CEntidadTexto* t : d.textos) {
      // Only the large frame has these two captions, with a height 0.5 below the other texts: 48 -
      // 0.5 = 47.5. They are skipped before the station labels are counted.
      if (Empieza(t, "PkMax") || Empieza(t, "ZMax")) {
        ++extremos;
        EXPECT_DOUBLE_EQ(t->AlturaTerreno(), c.altura - 0.5);
        continue;
      }
      EXPECT_DOUBLE_EQ(t->AlturaTerreno(), c.altura) << t->Texto();
      pk += t->Posicion().y == c.yBase;
    }
    EXPECT_EQ(pk, c.etiquetasPK);
    EXPECT_EQ(extremos, c.grande ? 2 : 0);
    // Station ticks stand on the baseline.
    int marcas = 0;
    // A tick is a vertical line that starts on the baseline and rises at most 1; the limit keeps
    // taller verticals out of the count.
    for (const CEntidadLinea* l : d.lineas)
      if (l->Extremo1().y == c.yBase && l->Extremo1().x == l->Extremo2().x && l->Extremo2().y - c.yBase <= 1.0) {
        ++marcas;
        EXPECT_NEAR(l->Extremo2().y - l->Extremo1().y, c.marca, 1e-9);
      }
    EXPECT_EQ(marcas, c.etiquetasPK);
  }
}

TEST(MarcoPerfil, ElevationLabelsReadRealElevationsAtTheExaggeration) {
  prueba::Pantalla p;
  CVistaMapa& v = p.Vista();
  const std::string capa = ObtenerMensaje(1, 9, 103);
  for (int e : {5, 0}) {
    SCOPED_TRACE(e);
    v.BorrarCapas();
    v.FijarExageracionVertical(e);
    const int k = e < 1 ? 1 : e;  // below 1 taken as 1
    // A grade line from 100 to 120 m over 100 m drawn at k times its height.
    DibujarMarcoPerfil(v, 0, 100.0 * k, 100, 120.0 * k, 20 * 0.25 * k, 1, capa.c_str(), 0);
    const Dibujado d = Leer(v, capa);
    std::vector<std::pair<int, double>> cotas;  // value, drawing height
    std::string zmax;
    for (const CEntidadTexto* t : d.textos) {
      if (Empieza(t, "ZMax")) zmax = t->Texto();
      else if (t->Posicion().x < 0) cotas.emplace_back(std::atoi(t->Texto()), t->Posicion().y);
    }
    ASSERT_FALSE(cotas.empty());
    for (const auto& [valor, y] : cotas) {
      EXPECT_EQ(valor % 5, 0);
      // The margin of 20 x 0.25 = 5 m widens the range of 100 to 120 to 95 to 125.
      EXPECT_GE(valor, 95);
      EXPECT_LE(valor, 125);
      // The label for 100 stands at 502 with k = 5 and at 102 with k = 1: the text gives the real
      // elevation, the position the drawn one plus 2.
      EXPECT_DOUBLE_EQ(y, valor * k + 2.0) << valor;
    }
    EXPECT_EQ(zmax, "ZMax: 120.000");
  }
}

TEST(MarcoPerfil, TheSuperelevationFrameIgnoresTheExaggerationAndDrawsTheZeroLine) {
  prueba::Pantalla p;
  CVistaMapa& v = p.Vista();
  v.FijarExageracionVertical(5);
  const std::string capa = ObtenerMensaje(1, 9, 104);
  DibujarMarcoPerfil(v, 0, -8, 300, 8, 4, 3, capa.c_str(), 1);
  const Dibujado d = Leer(v, capa);
  int verdes = 0;
  for (const CEntidadLinea* l : d.lineas)
    if (l->Color() == RGB(0, 255, 0)) {
      ++verdes;
      EXPECT_EQ(l->Extremo1().y, 0.0);
      // The line runs past the last station by the side margin: 300 + 3.
      EXPECT_EQ(l->Extremo2().x, 303.0);
    }
  EXPECT_EQ(verdes, 1);
  for (const CEntidadTexto* t : d.textos) {
    if (t->Posicion().x >= 0) continue;
    // A label of 4 stands at 6; with the view's exaggeration of 5 applied it would be at 4 x 5 + 2
    // = 22.
    EXPECT_DOUBLE_EQ(t->Posicion().y, std::atoi(t->Texto()) + 2.0) << "exaggeration 1";
  }
}

}  // namespace
