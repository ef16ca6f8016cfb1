// Assetget: writes the device's asset record to a file and ends, silently.
#include "tools/assetget/collector.h"

int main() {
  if (!assetget::CreateHiddenWindow()) return 1;
  return assetget::CollectAssetData() ? 0 : 1;
}
