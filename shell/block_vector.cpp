#include "shell/block_vector.h"

#include "shell/message_boxes.h"

void AvisoVectorBloques(const char* texto) { MessageBox(nullptr, texto, TituloAplicacion(), MB_OK); }
