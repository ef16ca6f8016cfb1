#pragma once
// The contour chosen from job point numbers, as positions in the job's
// points file. The program installs the contour screen at start-up;
// without it asking chooses nothing.
#include "shell/block_vector.h"

class CWnd;

// 1 with the positions appended to `indices`, 0 when nothing was chosen.
using FnElegirContorno = int (*)(CWnd* padre, CVectorBloques<int>& indices);
void FijarElegirContorno(FnElegirContorno elegir);

int ElegirContorno(CWnd* padre, CVectorBloques<int>& indices);
