#pragma once
// The set-ups' list of the job's cross-section files.
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/framework/dlg_base.h"

// Adds the files' names (without folder or extension) after the combo's
// `primero` leading entries and selects the current file, the first one
// becoming current when none is. Returns the selected entry.
int LlenarComboTransversales(CComboBox& combo, const CVectorBloques<TextoNombre>& ficheros, int primero);

