/*
 * Answers HTTP requests on a loopback socket from a single thread. The constructor takes a free
 * port and starts the Serve loop; for each accepted connection, Answer reads the head, records the
 * request, calls the handler and sends one reply before the socket is closed. The request list is
 * shared with the test's threads under mutex_, and stop_ ends the polling and stalling loops so
 * that the destructor can join. RunCgi and QueryValue stand apart from the server's state and can
 * be called from a handler.
 */
#include "platform/testing/http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <algorithm>

namespace plat::testing {

namespace {

// Codes not listed still get a phrase, so the status line keeps its three parts: 503 goes out as
// "503 Status".
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

std::string Decode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A '%' counts only with two hex digits behind it, which also keeps stoi from throwing; a
    // cut-off "%4" at the end stays as it is. "%41+b" becomes "A b".
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else if (s[i] == '+') {
      out += ' ';
    } else {
      out += s[i];
    }
  }
  return out;
}

bool SendAll(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has
    // hung up into an error return instead of a SIGPIPE that would end the test process.
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string QueryValue(const std::string& query, const std::string& name) {
  std::size_t pos = 0;
  // For "a=1&b=2" the items start at 0 and 4; the next pos is 8, past the size of 7, which ends
  // the loop.
  while (pos <= query.size()) {
    std::size_t end = query.find('&', pos);
    if (end == std::string::npos) end = query.size();
    const std::string item = query.substr(pos, end - pos);
    const std::size_t eq = item.find('=');
    // Without '=' eq is npos, so the whole item is the key and its value is "". The key is
    // compared as sent, undecoded, and the first match wins.
    const std::string key = item.substr(0, eq);
    if (key.size() == name.size() &&
        std::equal(key.begin(), key.end(), name.begin(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                               std::tolower(static_cast<unsigned char>(b)); }))
      return eq == std::string::npos ? "" : Decode(item.substr(eq + 1));
    pos = end + 1;
  }
  return "";
}

HttpAnswer RunCgi(const std::string& program, const HttpRequest& request,
                  const std::map<std::string, std::string>& extra) {
  HttpAnswer answer;
  int pipes[2];
  if (::pipe(pipes) != 0) return HttpAnswer{500, {}, "pipe", 0};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipes[1], 1);
    ::close(pipes[0]);
    ::close(pipes[1]);
    ::setenv("QUERY_STRING", request.query.c_str(), 1);
    ::setenv("REQUEST_METHOD", request.method.c_str(), 1);
    ::setenv("GATEWAY_INTERFACE", "CGI/1.1", 1);
    ::setenv("SERVER_NAME", "127.0.0.1", 1);
    ::setenv("SCRIPT_NAME", request.path.c_str(), 1);
    // Set last, so an entry in extra replaces a variable of the same name set above.
    for (const auto& [k, v] : extra) ::setenv(k.c_str(), v.c_str(), 1);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipes[1]);
  // The output is read to its end before waitpid: a program that writes more than the pipe holds
  // would otherwise block and never exit. The end is seen only because the parent has closed its
  // own write end.
  std::string output;
  char buffer[65536];
  ssize_t n;
  while ((n = ::read(pipes[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
  ::close(pipes[0]);
  int wstatus = 0;
  if (pid > 0) ::waitpid(pid, &wstatus, 0);
  // 127 is the child's exit code when execl fails. Other exit codes are accepted and the output is
  // still parsed.
  if (pid < 0 || !WIFEXITED(wstatus) || WEXITSTATUS(wstatus) == 127) return HttpAnswer{500, {}, "cgi", 0};
  std::size_t split = output.find("\r\n\r\n");
  std::size_t skip = 4;
  if (split == std::string::npos) {
    split = output.find("\n\n");
    skip = 2;
  }
  // With no blank line to end the headers, the whole output becomes the body of the 500, so a test
  // can see what the program printed.
  if (split == std::string::npos) return HttpAnswer{500, {}, output, 0};
  const std::string head = output.substr(0, split);
  answer.body = output.substr(split + skip);
  std::size_t pos = 0;
  while (pos < head.size()) {
    std::size_t end = head.find('\n', pos);
    if (end == std::string::npos) end = head.size();
    std::string line = head.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos) {
      std::string key = line.substr(0, colon);
      std::string value = line.substr(colon + 1);
      while (!value.empty() && value.front() == ' ') value.erase(0, 1);
      // atoi stops at the first non-digit, so "404 Not Found" gives 404; with no Status line the
      // default 200 stays. Content-Length is dropped because Answer computes its own from the body
      // and it would go out twice.
      if (key == "Status")
        answer.status = std::atoi(value.c_str());
      else if (key != "Content-Length")
        answer.headers.emplace_back(key, value);
    }
    pos = end + 1;
  }
  return answer;
}

HttpTestServer::HttpTestServer(Handler handler) : handler_(std::move(handler)) {
  listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which getsockname reads back below. If bind or listen
  // fails, port_ stays 0.
  addr.sin_port = 0;
  if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(listen_, 8) == 0) {
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  // Started last, since Serve uses listen_ from its first pass.
  thread_ = std::thread([this] { Serve(); });
}

HttpTestServer::~HttpTestServer() {
  // The order matters: the flag ends the loops, join waits for the thread, and only then is the
  // socket it polls closed.
  stop_ = true;
  thread_.join();
  if (listen_ >= 0) ::close(listen_);
}

std::string HttpTestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<HttpRequest> HttpTestServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void HttpTestServer::Serve() {
  while (!stop_) {
    pollfd p{listen_, POLLIN, 0};
    // The timeout bounds how long an idle server takes to notice stop_.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    Answer(fd);
    ::close(fd);
  }
}

void HttpTestServer::Answer(int fd) {
  std::string head;
  // One limit for the whole head, so a silent client cannot hold the only serving thread for
  // longer.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (head.find("\r\n\r\n") == std::string::npos && !stop_ && std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  const std::size_t sp1 = head.find(' ');
  const std::size_t sp2 = head.find(' ', sp1 + 1);
  if (sp1 == std::string::npos || sp2 == std::string::npos) return;
  HttpRequest request;
  request.method = head.substr(0, sp1);
  // For "GET /a?b=1 HTTP/1.0" the spaces are at 3 and 10, so target is "/a?b=1", path "/a" and
  // query "b=1".
  const std::string target = head.substr(sp1 + 1, sp2 - sp1 - 1);
  const std::size_t q = target.find('?');
  request.path = target.substr(0, q);
  request.query = q == std::string::npos ? "" : target.substr(q + 1);
  {
    // Recorded before the reply, so a test that has its answer also finds the request in
    // Requests(). The lock ends before the handler runs, which may therefore call Requests()
    // itself.
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
  }
  const HttpAnswer answer = handler_(request);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.stallMs);
  while (!stop_ && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // A stall cut short by the destructor sends nothing; the client just sees the connection close.
  if (stop_) return;
  std::string out = "HTTP/1.0 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n";
  for (const auto& [k, v] : answer.headers) out += k + ": " + v + "\r\n";
  out += "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
  out += answer.body;
  SendAll(fd, out);
}

}  // namespace plat::testing
