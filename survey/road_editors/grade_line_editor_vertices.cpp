/*
 * Moves grade-line vertices between the file and a plain vector: reading demands that the vertices
 * match the file's record count, and writing sorts them by station first.
 */
#include "survey/road_editors/grade_line_editor_vertices.h"

#include <algorithm>

#include "project/data_files.h"
#include "project/data_records.h"
#include "project/typed_access.h"
#include "shell/block_vector.h"

int LeerVerticesRasante(const char* ruta, std::vector<ElementoRasante>& vertices) {
  vertices.clear();
  if (!ExisteFichero(ruta)) return 1;
  CVectorBloques<ElementoRasante> leidos;
  if (!LeerFicheroRasanteVector(leidos, ruta)) return 0;
  if (leidos.Numero() != ContarRegistrosFichero(ruta)) return 0;
  vertices.reserve(static_cast<std::size_t>(leidos.Numero()));
  for (int i = 0; i < leidos.Numero(); ++i) vertices.push_back(leidos.Elemento(i));
  return 1;
}

int GrabarVerticesRasante(const char* ruta, std::vector<ElementoRasante> vertices) {
  // The vector arrived by value, so the caller's order stays as it was and its indices may no
  // longer match the file's.
  std::stable_sort(vertices.begin(), vertices.end(),
                   [](const ElementoRasante& a, const ElementoRasante& b) { return a.PK < b.PK; });
  return GrabarFicheroRasante(ruta, vertices.data(), static_cast<int>(vertices.size()));
}
