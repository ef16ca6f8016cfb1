// Assetget: writes the device's asset record to a file and ends, silently.
#include "tools/assetget/collector.h"

int main() { return assetget::CollectAssetData() ? 0 : 1; }
