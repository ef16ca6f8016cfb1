#pragma once
// An entry the program looks up by its plain name: C linkage, visible from the
// shared object even though everything else in it is hidden.
#define FIELDORA_PLUGIN_ENTRY extern "C" __attribute__((visibility("default")))
