#pragma once
// The contour chosen from job point numbers, as positions in the job's
// points file. The contour screen installs it; until one is installed
// asking shows (0,11,1) and nothing is chosen.
#include "shell/block_vector.h"

class CWnd;

// 1 with the positions appended to `indices`, 0 when nothing was chosen.
using FnElegirContorno = int (*)(CWnd* padre, CVectorBloques<int>& indices);
void FijarElegirContorno(FnElegirContorno elegir);

int ElegirContorno(CWnd* padre, CVectorBloques<int>& indices);
