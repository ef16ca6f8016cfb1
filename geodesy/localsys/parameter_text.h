#pragma once
// Display texts of model parameters ("?" when unset, "value ± deviation"
// when the deviation is known; '±' is the byte 0xB1) and HTML escaping of
// the texts that go into reports.
#include <cstdio>
#include <string>
#include <string_view>

void TextoLongitud(char* texto, double valor, double desviacion);  // "%0.5lf"
void TextoEscala(char* texto, double valor, double desviacion);    // "%0.8lf"
void TextoAngulo(char* texto, double radianes, double desviacion);  // degrees, minutes, seconds

std::string EscaparHTML(std::string_view texto);
// One "<tr><td ><b>label</b></td><td >value</td></tr>" row, both escaped;
// the cell-opening tags are given so each model keeps its own form.
void FilaHTML(FILE* f, const char* celdaEtiqueta, const char* etiqueta, const char* celdaValor, const char* valor);
