#pragma once
// What the job properties screen's OK does with the chosen systems: check
// them, prepare the receiver and job systems, then store them in the job
// file, the settings and the job's observation file.
#include "project/job_crs_block.h"

// 1 when stored and prepared (the screen may close); 0 when the screen must
// stay open: no coordinate system chosen ((1,6,173)), the block cannot be
// read or written, or the systems cannot be prepared ((1,5,132)). On 0 the
// job file, the settings and the prepared systems are as they were.
int AceptarPropiedadesProyecto(const CodigosSRC& codigos, const char* sistemaLocal, bool nuevo);
