#pragma once
// Hooks the program's screens into its run: the start-up picture, the job
// start screen, the main screen, the wait cursor and the screen's shape.
#include <string>

void InstalarPantallasPrograma();

// Runs the program without a person: each screen is written as a PNG into
// the Linux folder (splash.png; job_start.png when there is no last job;
// main.png and menu.png, the main screen with its job menu open) and left
// at once, the main screen through its exit question. The result is what
// the run gave (0 when it ended at start-up).
int CapturarPantallasPrograma(const std::string& carpeta);
