#pragma once
// Splitting captured query answers into their fields. Each out string holds
// kAnswerField bytes (or kCarrierField for the carrier answer); every copy is
// bounded and terminated. 1 done, 0 when the answer is too short.
namespace rovlink {

inline constexpr int kAnswerField = 25;   // 24 characters and the terminator
inline constexpr int kCarrierField = 50;  // 49 characters and the terminator

// "$GETNTRIP": fields 0, 4, 2, 5.
int splitNtripAnswer(const char* text, char* f0, char* f4, char* f2, char* f5);
// "$GETRINFO" / "$GETBINFO": fields 0 to 5.
int splitInfoAnswer(const char* text, char* f0, char* f1, char* f2, char* f3, char* f4, char* f5);
// "$CARRIER": fields 0, 1, 2; all three empty when each is "null".
int splitCarrierAnswer(const char* text, char* f0, char* f1, char* f2);
// "$GETBC": fields 0 to 3.
int splitBroadcastAnswer(const char* text, char* f0, char* f1, char* f2, char* f3);
// "$STATUSPOST": fields 0, 2, 3, 4, 9, 10.
int splitPostAnswer(const char* text, char* f0, char* f2, char* f3, char* f4, char* f9, char* f10);

}  // namespace rovlink
