#pragma once
// Reads what a plug-in wrote the way the program reads its job files: record
// by record through the generic data-file reader of the kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/data_files.h"
#include "project/data_records.h"
#include "road/punto_transversal.h"

namespace plugtest {

template <class Registro>
std::vector<Registro> LeerRegistros(const std::string& ruta, int tipo) {
  int n = ContarRegistrosFichero(ruta.c_str());
  std::vector<Registro> v(n > 0 ? static_cast<std::size_t>(n) : 0);
  for (int i = 0; i < n; ++i) EXPECT_EQ(LeerRegistroFichero(ruta.c_str(), tipo, &v[static_cast<std::size_t>(i)], i), 1) << ruta << " record " << i;
  return v;
}

}  // namespace plugtest
