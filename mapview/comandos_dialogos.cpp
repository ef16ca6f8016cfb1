// The strip commands that open the layers, properties and scale-factor dialogs.
#include "mapview/barra_botones.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_capas.h"
#include "mapview/dlg_propiedades_mapa.h"
#include "mapview/vista_mapa.h"
#include "shell/framework/scale_factor_dialog.h"

void ComandoPropiedades(void* v, void*) {
  CVistaMapa& vista = *static_cast<CVistaMapa*>(v);
  CDlgPropiedadesMapa dlg(&vista);
  dlg.LeerDeVista(vista);
  if (dlg.DoModal() == IDOK) {
    dlg.AplicarAVista(vista);
    vista.Redibujar();
  }
}

void ComandoCapas(void* v, void*) {
  CVistaMapa& vista = *static_cast<CVistaMapa*>(v);
  CDlgCapas dlg(&vista);
  if (!dlg.LeerCapas(vista)) return;
  const int banda = vista.BandaInferiorVisible();
  dlg.DoModal();
  dlg.AplicarCapas(vista);
  vista.CambiarBandaInferior(banda);
  vista.Redibujar();
}

void ComandoFactorEscala(void* v, void* datos) {
  // Only a profile screen hands its loader in: without one there is nothing to reload.
  auto* cargador = static_cast<CDlgCargaDibujo*>(datos);
  if (!v || !cargador) return;
  CVistaMapa& vista = *static_cast<CVistaMapa*>(v);
  CDlgFactorEscala dlg(nullptr);
  dlg.m_factor = gExageracionVertical;
  if (dlg.DoModal() == IDOK) {
    vista.FijarExageracionVertical(dlg.m_factor);
    gExageracionVertical = dlg.m_factor;
  }
  vista.VaciarCapas();
  cargador->CargarElementos();
  vista.Regenerar();
  vista.Redibujar();
  vista.VerEscalaGuardada();
}
