// The screens' form of the saved-system listing: the same names put into
// list boxes, the folder of each at the same position in the folder list.
#include "geodesy/localsys/saved_systems.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"

void ListarSistemasGuardados(HWND listaCarpetas, HWND listaNombres, int tipo, const CodigosGuardados codigos,
                             const char* raiz1, const char* raiz2, const char* primero, const char* segundo) {
  if (listaCarpetas) SendMessage(listaCarpetas, LB_RESETCONTENT, 0, 0);
  if (listaNombres) SendMessage(listaNombres, LB_RESETCONTENT, 0, 0);
  CVectorBloques<TextoNombre> carpetas(128), nombres(128);
  int seleccion = -1;
  ListarSistemasGuardados(&carpetas, &nombres, &seleccion, tipo, codigos, raiz1, raiz2, primero, segundo);
  for (int i = 0; i < nombres.Numero(); ++i) {
    if (listaCarpetas)
      SendMessage(listaCarpetas, LB_INSERTSTRING, static_cast<WPARAM>(i),
                  reinterpret_cast<LPARAM>(static_cast<const char*>(carpetas.Elemento(i))));
    if (listaNombres)
      SendMessage(listaNombres, LB_INSERTSTRING, static_cast<WPARAM>(i),
                  reinterpret_cast<LPARAM>(static_cast<const char*>(nombres.Elemento(i))));
  }
  if (seleccion >= 0) {
    if (listaCarpetas) SendMessage(listaCarpetas, LB_SETCURSEL, static_cast<WPARAM>(seleccion), 0);
    if (listaNombres) SendMessage(listaNombres, LB_SETCURSEL, static_cast<WPARAM>(seleccion), 0);
  }
}
