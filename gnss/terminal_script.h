#pragma once
// The command script of the receiver terminal: a text file, one command a
// line. A line ends at LF; a CR before it is no part of the command (the
// link library refuses a command holding one); empty lines are skipped; a
// last line without LF is a command too.
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kLargoOrdenTerminal = 255;

// The commands of a script's text. 0, or the number (from 1) of the first
// line longer than 255 characters, and then no command at all: half a
// script sent is worse than none.
int OrdenesScriptTerminal(std::string_view texto, std::vector<std::string>* ordenes);

// Text without its trailing CR and LF: how a sentence or a reply is listed.
std::string SinFinDeLinea(std::string_view texto);
