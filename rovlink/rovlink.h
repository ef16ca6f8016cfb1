#pragma once
// The exports of the receiver link library (C names, as the receiver driver
// binds them). Every buffer passed in belongs to the caller.
#include "platform/core/types.h"
#include "platform/ui/types.h"

extern "C" {

void DllLoad();
void DllUnload();
// Writes "2.0.387" into out, which holds at least 10 bytes (zeroed first).
void DllVersion(char* out);

int checkBaseStatus();
int checkRoverStatus();
int checkInternalGPS();
void selectDevice(int role);
// Runs the device screen modally over parent; 1 when it closed with OK, 0
// otherwise.
int selectDevices(HWND parent);

// The receivers' configuration screens, modal; the parent is not used as
// owner by the first two. showConfig: 0 at once when no status line of the
// role came yet (or its screen is not available), else 1 once closed.
// configureNtrip: 1 when the screen ended with OK or a connection, else 0.
// showRadioConfig, showPostprocess: 0.
int showConfig(HWND parent, int role);
int configureNtrip(HWND parent, int role);
int showRadioConfig(HWND parent);
int showPostprocess(HWND parent);

// buf holds len + 1 bytes. BRead: 1 data, 0 none. RRead: always 1 (empty
// when nothing was read).
int BRead(char* buf, int len);
int RRead(char* buf, int len);
void clearBaseBuffer();

// Plain sends of a complete command line (CR LF included by the caller).
void BSendCmd(char* text);
void RSendCmd(char* text);
// Runs a command-code list; 1 when every command was acknowledged and the
// link stayed up, 0 otherwise.
int BSetCommand(char* codes);
int RSetCommand(char* codes);

}  // extern "C"
