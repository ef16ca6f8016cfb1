#pragma once
// Fields of a data-file line, split in place. Like strtok without its hidden
// state, so readers on two threads never meet.

// The next field after skipping separators, or null when none is left.
char* SiguienteCampoLinea(char*& resto, const char* separadores);
