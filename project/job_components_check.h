#pragma once
// Repairs a job's component lines: entries whose file is gone are emptied,
// and a background drawing without its binary cache gets the cache built.
int RevisarComponentesProyecto(const char* rutaProyecto);
