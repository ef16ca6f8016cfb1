#pragma once
// Lines of text files that other software wrote, read into a fixed buffer.
#include <cstddef>
#include <cstdio>

// Reads one line into buf without its line end ('\n'; a '\r' before it
// stays). False at the end of the file. *bytes counts what was consumed,
// line end included. A line that does not fit is consumed whole and
// *larga set: it must be skipped, never taken in two pieces. A last line
// without a line end is a line.
bool LeerLineaAcotada(std::FILE* f, char* buf, std::size_t tamano, std::size_t* bytes, bool* larga);
