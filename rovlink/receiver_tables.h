#pragma once
// Tables the receiver sends on request (the users of a base's broadcast, the
// radio channels) and the radio protocol codes of the radio dialog's list.
#include <string>
#include <vector>

#include "rovlink/link_state.h"

namespace rovlink {

inline constexpr int kMaxUsers = 25;
inline constexpr int kMaxChannels = 100;
inline constexpr int kMaxTableField = 74;

struct ReceiverTable {
  std::vector<std::string> first, second;  // parallel lists
  int count = 0;
};

// Each fills the table and returns its count; 0 (and an empty table) when
// the receiver refused, did not answer or stopped before the end.
int BGetUserList(ReceiverTable& t);
int BGetChannelList(ReceiverTable& t);
int RGetChannelList(ReceiverTable& t);

int radioProtocolToIndex(int code);
int indexToRadioProtocol(int index);

}  // namespace rovlink
