#pragma once
// The set-ups' number fields.
#include "shell/framework/dlg_base.h"

struct PuntoTransversalElegido;

// A set-up field's text from a number.
void FijarRealControl(CWnd* dlg, int id, const char* formato, double v);
// A set-up field's number; 0 when it does not read as one.
double RealDeControl(CWnd* dlg, int id);
// 1 with the number when the field holds one (the station a cross-section
// pick starts from); 0 on an empty field or other text.
int LeerRealControl(CWnd* dlg, int id, double& v);
// A cross-section pick from the station the field holds (where the panel
// stands when it holds none); the field then shows the picked station. 1
// with the point, 0 when the panel was cancelled.
int ElegirPuntoDesdePK(CWnd* dlg, int idPK, PuntoTransversalElegido& punto);
// The first and last stations of the alignment: the file given, the job's
// when none is; 0 after the message when there is none or it does not read.
int LeerPKExtremosEje(const char* rutaEje, double& primero, double& ultimo);
