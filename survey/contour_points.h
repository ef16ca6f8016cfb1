#pragma once
// A closed contour named by point numbers ("1-12,15,20-18"): the list
// parsed into positions of the job's points, and the contour's plan area
// and perimeter.
#include <vector>

#include "project/data_records.h"

// Items are cut at ',' and '.'; an item is a number or a range "a-b"
// walked upwards (a range whose end is below its start gives nothing); a
// leading number that is 0 or absent drops the item. Each number takes the
// last point of that name; numbers without a point are passed over, and a
// number given twice is taken twice. Any size of number or range costs no
// more than the points it names.
std::vector<int> IndicesListaPuntos(const char* lista, const RegistroPunto* puntos, int n);

// Area and perimeter of the closed plan polygon through the points at the
// given positions (the last joined to the first).
void MedirContorno(const RegistroPunto* puntos, const std::vector<int>& indices, double& area, double& perimetro);
