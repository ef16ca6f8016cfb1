#pragma once
// The code-to-symbol file beside a code library (its path with "smb" for the
// last three characters): a map symbol and its font for some codes.
#include "project/data_records.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"

struct EntradaSimboloCodigo {
  char Codigo[257] = {};
  char Simbolo[8] = {};
  char Fuente[32] = {};
};

using ListaSimbolos = CVectorBloques<EntradaSimboloCodigo>;

// "%s, %s, %s\n"; 0 (empty text) when it would not fit a line of 255 characters.
int FormatearSimbolo(char* linea, const EntradaSimboloCodigo& entrada);
// Code (as it stands), symbol and font (trimmed); 0 without three fields.
int LeerLineaSimbolo(EntradaSimboloCodigo& entrada, const char* linea);
int GrabarFicheroSimbolos(const char* ruta, const ListaSimbolos& entradas);
int LeerFicheroSimbolos(ListaSimbolos& entradas, const char* ruta);
int BuscarSimbolo(const ListaSimbolos& entradas, const char* codigo);
// rutaCodigos: the code library; its symbol file sits beside it.
void AsignarSimboloPunto(RegistroPunto& punto, const char* rutaCodigos, char* codigo, std::size_t tamano);
void AsignarSimbolosPuntos(CVectorBloques<RegistroPunto>& puntos, const char* rutaCodigos,
                           CVectorBloques<TextoNombre>& textos);
void CapaDeCodigo(const char* rutaCodigos, const char* codigo, char* capa, std::size_t tamano);
