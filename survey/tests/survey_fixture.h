#pragma once
// The survey screens over a connected test receiver and a job with its
// points file, in a session of the chosen size and language.
#include <string>
#include <vector>

#include "gnss/tests/rover_setup_fixture.h"
#include "platform/automation/automation.h"
#include "project/data_records.h"
#include "project/typed_access.h"
#include "shell/block_vector.h"

class SurveyTest : public ConfiguracionReceptorTest {
 protected:
  // The job's points as read back from its file.
  std::vector<RegistroPunto> Puntos() {
    CVectorBloques<RegistroPunto> v;
    std::vector<RegistroPunto> r;
    if (LeerFicheroPuntos(v, kPuntos) != 1) return r;
    for (int i = 0; i < v.Numero(); ++i) r.push_back(v.Elemento(i));
    return r;
  }
};
