#pragma once
// The list lines of a job data file as the search list shows them, read in
// one pass: a station for alignments and grade lines, a name for points,
// station and elevation for a longitudinal profile.
#include <string>
#include <vector>

// One line per record, in record order; a record that does not parse gets an
// empty line, so line i stays record i of the file. The number of lines, or
// -1 (and no lines) when the file cannot be opened or the kind has no list.
int LineasListaRegistros(int tipo, const char* ruta, std::vector<std::string>& lineas);
