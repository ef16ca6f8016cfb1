/*
 * Fills a combo with the bare names of the section files and selects the one held in the shared
 * current-file global.
 */
#include "survey/stakeout/section_files_combo.h"

#include "platform/core/text.h"
#include "project/current_job.h"
#include "shell/path_helpers.h"

int LlenarComboTransversales(CComboBox& combo, const CVectorBloques<TextoNombre>& ficheros, int primero) {
  if (ficheros.Numero() > 0 && gFicheroTransversalesActual[0] == '\0')
    plat::CopyBounded(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, ficheros[0].t);
  int actual = 0;
  for (int i = 0; i < ficheros.Numero(); ++i) {
    char nombre[kLongitudRutaProyecto];
    NombreDeRuta(nombre, ficheros[i].t);
    QuitarExtension(nombre);
    combo.AddString(nombre);
    // With primero = 1, a match at i = 2 selects entry 3; no match leaves entry 0.
    if (actual == 0 && plat::CompareNoCase(ficheros[i].t, gFicheroTransversalesActual) == 0) actual = i + primero;
  }
  combo.SetCurSel(actual);
  return actual;
}
