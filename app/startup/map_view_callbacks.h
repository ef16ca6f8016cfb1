#pragma once
// What the job's map views do when they load and when the user taps their
// owner button: each loads its drawing kinds and tells about the tapped
// point in the view's information panel.
#include <functional>

#include "mapview/dlg_vista_grafica.h"
#include "shell/block_vector.h"
#include "shell/geometry/registro_eje.h"

// The alignment the alignment view tells about: set by its command while
// the view runs, null otherwise.
extern RegistroEje* gEjeVista;
extern int gNumeroEjeVista;

// Puts the kinds, in order, into the view. The drawing loader unless a
// test records the kinds instead (null restores the loader).
using CargadorVistas = std::function<void(CVistaMapa* vista, const CVectorBloques<int>& tipos)>;
void FijarCargadorVistas(CargadorVistas cargador);
// The profile views keep their loader for the exaggeration button; it goes
// when their view has closed.
void LiberarCargadorPerfil();

void VistaPuntosRecargar(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);
void VistaEjeRecargar(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);
void VistaPolilineaEjeRecargar(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);
void VistaPolilineaReplanteoRecargar(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);
void VistaRasanteRecargar(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);
void VistaLongitudinalRecargar(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);
void VistaSuperficieDetalleRecargar(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);
void VistaCartografiaRecargar(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);
void VistaPeraltesRecargar(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);
// The context is the view's surface (CSuperficie).
void VistaSuperficieRecargar(CVistaMapa* vista, void* contexto, CDlgVistaGrafica* dialogo);

void VistaPuntosInfo(CVistaMapa* vista, void* contexto);
void VistaCartografiaInfo(CVistaMapa* vista, void* contexto);
void VistaEjeInfo(CVistaMapa* vista, void* contexto);
void VistaPeraltesInfo(CVistaMapa* vista, void* contexto);
void VistaLongitudinalInfo(CVistaMapa* vista, void* contexto);
void VistaSuperficieDetalleInfo(CVistaMapa* vista, void* contexto);
// The context is the view's grade line (CPerfilLongitudinal).
void VistaRasanteInfo(CVistaMapa* vista, void* contexto);
// The context is the view's surface (CSuperficie).
void VistaSuperficieCota(CVistaMapa* vista, void* contexto);
// The profile of the surface along the line just drawn, in a view of its own.
void VistaSuperficieDetalle(CVistaMapa* vista, void* contexto);
