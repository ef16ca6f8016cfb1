#pragma once
// The screen: every top-level window paints into its own surface; the
// display composes them in z-order. Headless is the default (any window or
// the whole screen can be written as PNG); the desktop window shows the same
// pixels at a zoom factor.
//
// Desktop window keys: arrows, Enter, Escape, Tab, Backspace, Delete, Home,
// End as themselves; F1 to F6 are the handheld's application buttons
// VK_APP1 (193) to VK_APP6; printable characters are typed. The stylus is
// the left mouse button.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace plat::display {

// The whole screen as 0x00RRGGBB pixels (after handling pending paints).
void ComposeScreen(int& width, int& height, std::vector<std::uint32_t>& pixels);
bool WriteScreenPng(const std::string& linuxPath);
// One top-level window's pixels (its own surface).
bool WindowPixels(HWND topLevel, int& width, int& height, std::vector<std::uint32_t>& pixels);
bool WriteWindowPng(HWND topLevel, const std::string& linuxPath);

// Opens the desktop window (SDL2). False when no display can be opened.
bool StartDesktopWindow(int zoom = 2);
void StopDesktopWindow();
bool DesktopWindowShown();
// The desktop window's pixels as shown (at zoom 1 these equal the screen).
bool ReadDesktopWindow(int& width, int& height, std::vector<std::uint32_t>& pixels);
// Chooses the back end from the command line ("--display=desktop",
// "--display=headless", "--zoom=N") or, without one, a desktop window
// when a display exists.
void StartFromCommandLine(int argc, char** argv);

// Sound over SDL2 audio for PlaySound (WAV files). False without a device.
bool StartAudio();
void StopAudio();

}  // namespace plat::display
