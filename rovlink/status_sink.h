#pragma once
// Where the modem and NTRIP procedures report their progress: the status
// text (fixed Spanish texts, Windows-1252) and the signal icon. The dialogs
// implement it; a null sink shows nothing.
namespace rovlink {

class StatusSink {
 public:
  virtual ~StatusSink() = default;
  virtual void StatusText(const char* text) = 0;
  // Shows one of the signal icons 1030 (no signal) to 1034 and hides the rest.
  virtual void SignalIcon(int controlId) = 0;
};

inline void Show(StatusSink* sink, const char* text) {
  if (sink) sink->StatusText(text);
}

}  // namespace rovlink
