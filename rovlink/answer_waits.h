#pragma once
// The answer waits and send-and-wait exchanges every receiver dialogue of
// the library is made of. Waits read the link byte by byte and match the
// expected texts; a character that breaks a match restarts it without being
// tried as a new start (so "<<OK" never satisfies a wait for "<OK").
#include "rovlink/link_state.h"

namespace rovlink {

// Answer waits: the number of the answer found (1..3), 0 when none came.
int WaitAnswer(Role r, const char* text);
int WaitAnswerLong(Role r, const char* text, int count);
int WaitAnswer2(Role r, const char* t1, const char* t2);
int WaitAnswer2Long(Role r, const char* t1, const char* t2, int count);
int WaitAnswer3(Role r, const char* t1, const char* t2, const char* t3);
// Captures what follows prefix up to end (without the CR LF and end text)
// into out, never more than outSize - 1 bytes; 1 done, 0 not (out holds
// what came, terminated).
int WaitAnswerRet(Role r, const char* prefix, const char* end, char* out, int outSize, int count);

// Plain send: the text as it stands, then a 300 ms pause.
void SendCmd(Role r, const char* text);
// Flush, send, wait; re-send while unanswered. The wait's result.
int SendCmdWait(Role r, const char* line, const char* answer);
int SendCmdWaitLong(Role r, const char* line, const char* answer, int count, int resends);
int SendCmdWait2(Role r, const char* line, const char* a1, const char* a2);
int SendCmdWait2Long(Role r, const char* line, const char* a1, const char* a2, int count, int resends);
int SendCmdWait3(Role r, const char* line, const char* a1, const char* a2, const char* a3);
int SendCmdWaitN(Role r, const char* line, const char* answer, int resends);

// Queries hold the link's busy flag: send name (or command), capture the
// answer that follows "<name>," up to end.
int Query(Role r, const char* name, const char* end, char* out, int outSize, int count, int resends);
int QueryAs(Role r, const char* command, const char* answerName, const char* end, char* out, int outSize,
            int count, int resends);

// n bytes into buf, up to five tries 1 s apart; 1 done, 0 not.
int ReadExact(Role r, char* buf, int n);

}  // namespace rovlink
