#pragma once
// The template the profile survey and the alignment recording share, on a
// landscape screen: too short for the buttons under the fields, they stand
// on the right.
#include "shell/framework/control_places.h"

inline constexpr LugarControl kLugaresApaisadoEje[] = {
    {6128, 4, 15, 48, 9},   {6130, 56, 15, 50, 9},   {6129, 4, 24, 48, 12},  {6131, 56, 24, 42, 12},
    {6132, 4, 40, 30, 9},   {6133, 36, 38, 62, 12},  {1614, 4, 53, 60, 11},  {1077, 65, 53, 64, 11},
    {1615, 4, 65, 60, 11},  {1078, 65, 65, 64, 11},  {1616, 4, 77, 125, 11}, {1079, 4, 89, 125, 11},
    {1612, 2, 101, 128, 11}, {1038, 134, 15, 26, 22}, {1500, 161, 15, 26, 22}, {1097, 134, 39, 26, 22},
    {1501, 134, 63, 44, 30},
};
