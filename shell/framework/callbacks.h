#pragma once
// Framework callbacks (buttons, popup-menu entries, bottom-bar refresh):
// plain functions taking the screen as context and an integer argument.
using FuncionMarco = void (*)(void* contexto, int argumento);
