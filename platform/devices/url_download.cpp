/*
 * Runs one blocking libcurl transfer per call, streaming the body through WriteBody into an atomic
 * file that is then committed or aborted. The limits are shared by all threads under a mutex and
 * copied once per download, so a change affects later downloads only. The HTTP status is kept per
 * thread and cleared at the start of each call, so it must be read on the thread that downloaded.
 */
#include "platform/devices/url_download.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

std::mutex gLimitsMutex;
plat::UrlDownloadLimits gLimits;
thread_local long tLastStatus = 0;

struct Sink {
  FILE* file = nullptr;
  std::int64_t written = 0;
  std::int64_t cap = 0;
  bool overflow = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t n = size * count;
  // Tested before writing, so the file cannot exceed the cap. With a cap of 100 and 90 bytes
  // written, a block of 10 still fits and one of 11 ends the transfer.
  if (sink->written + static_cast<std::int64_t>(n) > sink->cap) {
    sink->overflow = true;
    return 0;  // ends the transfer
  }
  if (std::fwrite(data, 1, n, sink->file) != n) return 0;
  sink->written += static_cast<std::int64_t>(n);
  return n;
}

// Global set-up must happen once even if several threads start their first download together;
// call_once makes the others wait for it.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

namespace plat {

void SetUrlDownloadLimits(const UrlDownloadLimits& limits) {
  std::lock_guard<std::mutex> lock(gLimitsMutex);
  gLimits = limits;
}

UrlDownloadLimits GetUrlDownloadLimits() {
  std::lock_guard<std::mutex> lock(gLimitsMutex);
  return gLimits;
}

long LastUrlDownloadStatus() { return tLastStatus; }

}  // namespace plat

HRESULT URLDownloadToFileW(void*, const wchar_t* url, const wchar_t* file, DWORD, void*) {
  tLastStatus = 0;
  if (!url || !file) return kUrlDownloadFailed;
  // The URL goes to the wire as UTF-8; callers encode what must be encoded.
  const std::string target = plat::WideToCp1252(file);
  const std::string address = plat::Cp1252ToUtf8(plat::WideToCp1252(url));
  const plat::UrlDownloadLimits limits = plat::GetUrlDownloadLimits();

  InitCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) return kUrlDownloadFailed;
  plat::AtomicFile out;
  if (!out.Open(target, true)) {
    curl_easy_cleanup(curl);
    return kUrlDownloadFailed;
  }
  Sink sink;
  sink.file = out.file();
  sink.cap = limits.maxBytes;
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  // Refuses a body whose announced length is over the cap before it is fetched; WriteBody catches
  // one that announces no length.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  // Keeps libcurl from using signals for its time-outs, which would disturb a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  // The status has to be read before the cleanup frees the handle. It is stored even for a failed
  // transfer, so a body over the cap can leave 200 beside kUrlDownloadFailed.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  tLastStatus = status;
  if (rc != CURLE_OK || sink.overflow) {
    out.Abort();
    return kUrlDownloadFailed;
  }
  // libcurl counts a 404 as a completed transfer because CURLOPT_FAILONERROR is not set. Its page
  // therefore replaces the target too, and only the return value tells the two apart.
  if (!out.Commit()) return kUrlDownloadFailed;
  // An error page is kept whole so the caller can read a report in it.
  return status >= 400 ? kUrlHttpError : S_OK;
}
