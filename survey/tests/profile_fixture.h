#pragma once
// A job with a straight alignment of 500 m (station 0 at its start, heading
// east), an empty profile file "perfil.lon" and points placed
// by station and offset (right positive), written as the points file keeps
// them (to the millimetre).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "project/data_files.h"
#include "road/fichero_eje.h"
#include "survey/continuous/profile_closing.h"
#include "survey/tests/survey_fixture.h"

class PerfilTest : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    const VerticeXYZ v[] = {{kX0, kY0, 0.0}, {kX0 + 500.0, kY0, 0.0}};
    ASSERT_EQ(EscribirEjeDePolilinea(kEje, v, 2), 1);
    const int n = ContarRegistrosFichero(kEje);
    ASSERT_GT(n, 0);
    registros_.assign(static_cast<std::size_t>(n) + 1, RegistroEje{});
    ASSERT_EQ(CargarEje(registros_.data(), kEje), 1);
    eje_.n = n;
    eje_.registros = registros_.data();
    root_.Write(kPerfil, "");
  }

  struct P {
    const char* nombre;
    double pk, desplazamiento, z;
    std::string codigo;
  };
  static std::string Linea(const P& p) {
    const double x = kX0 + p.pk, y = kY0 - p.desplazamiento;
    char t[512];
    std::snprintf(t, sizeof t, "%s %0.3lf %0.3lf %0.3lf %s\n", p.nombre, x, y, p.z, p.codigo.c_str());
    return t;
  }
  void EscribirPuntos(const std::vector<P>& puntos, const std::string& antes = "") {
    std::string t = antes;
    for (const P& p : puntos) t += Linea(p);
    root_.Write(kPuntos, t);
  }
  std::vector<std::string> Codigos() {
    std::vector<std::string> c;
    for (const RegistroPunto& p : Puntos()) c.push_back(p.Codigo);
    return c;
  }

  static constexpr double kX0 = 440000.0, kY0 = 4474000.0;
  static constexpr const char* kEje = "\\Msl\\obra\\obra.eje";
  static constexpr const char* kPerfil = "\\Msl\\obra\\perfil.lon";
  std::vector<RegistroEje> registros_;
  EjePerfil eje_;
};
