#pragma once
// Downloads a URL into a file, synchronously, shaped like the handheld's
// call. Only http and https are fetched (redirects too), TLS peers are
// verified, and every transfer has connect and total time-outs and a size
// cap. The body lands in a temporary file renamed over the target, so a
// failed download leaves the target as it was.
#include <cstdint>

#include "platform/core/types.h"

using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
// The transfer failed (no answer, time-out, refused scheme, size cap, disk).
inline constexpr HRESULT kUrlDownloadFailed = static_cast<HRESULT>(0x800C0008u);
// The server answered with status 400 or above; its body was saved whole.
inline constexpr HRESULT kUrlHttpError = static_cast<HRESULT>(0x800C0009u);

// caller, reserved and callback are unused (the handheld's progress object).
// file is a program path (Windows-1252 as wide text).
HRESULT URLDownloadToFileW(void* caller, const wchar_t* url, const wchar_t* file, DWORD reserved, void* callback);

namespace plat {

struct UrlDownloadLimits {
  long connectTimeoutMs = 15000;
  long totalTimeoutMs = 120000;
  std::int64_t maxBytes = 64ll * 1024 * 1024;
};

// Program-wide limits for every download; tests shorten them and put the
// old ones back.
void SetUrlDownloadLimits(const UrlDownloadLimits& limits);
UrlDownloadLimits GetUrlDownloadLimits();

// HTTP status of the calling thread's last download (0 when none came).
long LastUrlDownloadStatus();

}  // namespace plat
