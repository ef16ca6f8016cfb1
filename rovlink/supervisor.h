#pragma once
// The link supervisor: connects, initialises, keeps alive and reconnects the
// base and rover links, one turn at least every 2 s, until the library
// unloads.
#include <functional>

namespace rovlink {

// The body of the supervisor thread; returns when the library unloads.
void syncThread();
// One turn (also used by tests that step the supervisor by hand).
struct SupervisorState {
  int btResetCounter = 0;
  int keepAlive[2] = {0, 0};
  int baudCycle = 0;
};
void SupervisorTurn(SupervisorState& st);

// A dialog that runs a long exchange pauses the supervisor; this returns
// once the supervisor has finished the turn it was in.
void PauseSupervisor();
void ResumeSupervisor();

// Dialogs that serve a link register how to end themselves when the link
// they serve is lost.
void SetDialogEnder(std::function<void()> ender);
void EndLibraryDialogs();

}  // namespace rovlink
