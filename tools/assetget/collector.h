#pragma once
// Stores the device's protected asset record in the Windows folder.
#include <cstddef>

namespace assetget {

inline constexpr char kAssetFile[] = "\\Windows\\cpqAssetData.dat";
// Byte offsets of the two 16-bit words cleared before the record is stored.
inline constexpr std::size_t kClearedWordOffsets[] = {2552, 2564};

inline constexpr char kWindowClass[] = "PktAssetCollector";
inline constexpr char kWindowTitle[] = "Get Pocket Asset Data";

// Registers the program's window class and creates its window, which is
// never shown. False when the class cannot be registered.
bool CreateHiddenWindow();

// Reads the record and replaces the file with it. False when the read or the
// write failed; the previous file is then kept as it was.
bool CollectAssetData();

}  // namespace assetget
