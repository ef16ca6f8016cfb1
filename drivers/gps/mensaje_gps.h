#pragma once
// The registered window message through which a driver hands the program each
// received line and each change of fix quality. Posted, never sent.
#include <functional>

#include "platform/core/types.h"

inline constexpr char kNombreMensajeGPS[] = "ZUP_WM_GPS_GENERICO_MESSAGE";
inline constexpr WPARAM kAvisoSentencia = 0;  // lParam: malloc'd copy, freed by the receiver
inline constexpr WPARAM kAvisoCalidadSube = 1;
inline constexpr WPARAM kAvisoCalidadBaja = 2;

// The number registered for the message name (the same in every library of
// the process).
UINT MensajeGPSGenerico();

// Posts the message to a window; false when it could not be queued (the
// caller then still owns lParam).
bool PublicarMensajeGPS(HWND ventana, WPARAM wParam, LPARAM lParam);

using PublicadorMensajesGPS = std::function<bool(HWND, UINT, WPARAM, LPARAM)>;
// Replaces the poster (tests watch what a driver posts).
void FijarPublicadorMensajesGPS(PublicadorMensajesGPS publicador);
