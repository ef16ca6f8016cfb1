#pragma once
// The record lines of the job's text data files: lines of at least six
// characters (line end included) that do not begin with '*'. Lines are taken
// up to 255 characters; a carriage return before the line end is dropped so
// that files from office software read the same.
#include <functional>
#include <string_view>

// Calls the visitor with each record line (writable, line end kept as "\n")
// and its record index, until it returns false. -1 when the file cannot be
// opened, else the number of record lines visited.
int RecorrerLineasRegistro(std::string_view ruta, const std::function<bool(char* linea, int indice)>& visitor);
// Number of record lines, -1 when the file cannot be opened.
int ContarLineasRegistro(std::string_view ruta);
