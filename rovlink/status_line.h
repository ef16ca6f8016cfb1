#pragma once
// The receiver's STATUS line inside its output stream: finding it (also
// across chunk boundaries), completing it from the link, normalising it,
// adding its checksum and keeping its fields. Every scan stays inside the
// line and every copy inside its buffer.
#include "rovlink/link_state.h"

namespace rovlink {

// Index of the line's "S" in data, or -1. Keeps the match state of the link
// between calls so a line end and "S" in two chunks are still found.
int FindStatusStart(ReceiverLink& L, const char* data, int length);
// Copies data[start..] up to and including LF into line (terminated). The
// index after the LF when it was in data; -1 when the line had to be
// completed from the link; -2 when that failed or the line outgrew the buffer.
int ExtractStatusLine(Role r, const char* data, int length, int start, char* line, int lineSize);
// Normalises a STATUS line in place (see the read path); empties a line
// that is not one.
void FilterStatusLine(Role r, char* line, int lineSize);
// "*" and the XOR of the characters before CR as two hexadecimal digits.
void AppendStatusChecksum(char* line, int lineSize);
void ParseStatusLine(Role r, const char* line, int defaultKind);

}  // namespace rovlink
