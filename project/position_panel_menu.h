#pragma once
// The live-position panel's title menu: its elevation reference (grade line
// or surface) and its station/offset recording file, which a tree shows.
// The panel owns this record and passes it to every entry as the context.
#include <functional>

#include "project/current_job.h"

class CDlgBase;

struct MenuPanelPosicion {
  CDlgBase* pantalla = nullptr;  // the panel: its popup and its refresh
  bool ejeCargado = false, rasanteCargada = false, superficieCargada = false;
  int referencia = 0;  // 1 grade line, 2 surface, 0 none
  bool grabando = false;
  char fichero[kLongitudRutaProyecto] = "";  // the "txt" recording file
  std::function<void()> actualizar;           // the panel's own refresh
};

// 1 with a grade line, else 2 with a surface, else 0.
int ReferenciaInicialPanel(const MenuPanelPosicion& panel);

// The panel's refresh tick and title-bar button; the menu's entries.
void PanelPosicionRefrescar(void* panel, int);
void PanelPosicionMenuTitulo(void* panel, int);
void PanelPosicionCambiarReferencia(void* panel, int);
void PanelPosicionConmutarGrabacion(void* panel, int);
void PanelPosicionAbrirFichero(void* panel, int);
void PanelPosicionNuevoFichero(void* panel, int);
void PanelPosicionVerFichero(void* panel, int);
