#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for tests of downloads: each request
// is answered by a handler (scripted answers) or by running a CGI program.
// Connections are served one at a time on the server's own thread; the
// destructor stops it, cutting short any stalled answer.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat::testing {

struct HttpRequest {
  std::string method;
  std::string path;   // before '?'
  std::string query;  // after '?', as sent
};

struct HttpAnswer {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;  // Content-Length is added
  std::string body;
  int stallMs = 0;  // waits this long before answering
};

// Runs program with the CGI variables of request (and extra, e.g. the
// program's configuration) and turns its "Status:"/header block into an
// answer. A program that cannot run gives status 500.
HttpAnswer RunCgi(const std::string& program, const HttpRequest& request,
                  const std::map<std::string, std::string>& extra);

// Value of one query parameter, percent-decoded; "" when absent. Names are
// compared without regard to case, as WMS servers do.
std::string QueryValue(const std::string& query, const std::string& name);

class HttpTestServer {
 public:
  using Handler = std::function<HttpAnswer(const HttpRequest&)>;
  explicit HttpTestServer(Handler handler);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT" followed by path.
  std::string Url(const std::string& path) const;
  std::vector<HttpRequest> Requests() const;

 private:
  void Serve();
  void Answer(int fd);

  Handler handler_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<HttpRequest> requests_;
  std::thread thread_;
};

}  // namespace plat::testing
