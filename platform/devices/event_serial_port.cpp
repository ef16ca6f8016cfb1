/*
 * Wraps a serial port and adds a thread that polls it and passes the bytes received to a handler.
 * An eventfd, stopFd_, is polled beside the port so that StopListener can wake the thread. Close()
 * stops the thread before it closes the port, because the thread reads the port's descriptor
 * directly.
 */
#include "platform/devices/event_serial_port.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/core/iowait.h"

namespace plat::devices {

bool EventSerialPort::Open(std::string_view name) {
  Close();
  if (!port_.Open(name)) return false;
  SetNonBlocking();
  return true;
}

bool EventSerialPort::Setup(int baud, int dataBits, Parity parity, StopBits stopBits) {
  // Work on a copy: line_ changes only once the port has accepted the settings.
  SerialLine line = line_;
  line.baud = baud;
  line.dataBits = dataBits;
  line.parity = parity;
  line.stopBits = stopBits;
  if (!port_.SetLine(line)) return false;
  line_ = line;
  return true;
}

bool EventSerialPort::SetupHandshaking(bool rtsCts, bool xonXoff) {
  SerialLine line = line_;
  // The port's current rate wins over the remembered one, so a change of handshaking does not
  // reset it.
  if (port_.Baud() > 0) line.baud = port_.Baud();
  line.rtsCtsFlow = rtsCts;
  line.xonXoff = xonXoff;
  if (!port_.SetLine(line)) return false;
  line_ = line;
  return true;
}

void EventSerialPort::SetNonBlocking() {
  SerialTimeouts t;
  t.readInterval = kReadAtOnce;
  port_.SetTimeouts(t);
}

void EventSerialPort::SetBlocking(DWORD timeoutMs) {
  SerialTimeouts t;
  t.readTotalConstant = timeoutMs;
  port_.SetTimeouts(t);
}

void EventSerialPort::Close() {
  StopListener();
  port_.Close();
}

bool EventSerialPort::StartListener(ReceiveHandler onReceive) {
  if (!port_.IsOpen() || listener_.Running() || !onReceive) return false;
  if (stopFd_ >= 0) close(stopFd_);
  stopFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stopFd_ < 0) return false;
  int fd = port_.fd(), stopFd = stopFd_;
  return listener_.Start([fd, stopFd, onReceive = std::move(onReceive)](plat::Worker& self) {
    char buf[512];
    while (!self.StopRequested()) {
      pollfd p[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
      // The stop event is looked at before the port, so steady input cannot delay a stop.
      if (plat::PollFds(p, 2, INFINITE) < 0 || p[1].revents) break;
      if (p[0].revents & (POLLERR | POLLNVAL)) break;
      ssize_t n = read(fd, buf, sizeof buf);
      if (n > 0) onReceive(buf, static_cast<std::size_t>(n));
      else if (n < 0 && errno != EAGAIN && errno != EINTR) break;
      else if (n == 0 && (p[0].revents & POLLHUP)) {
        // A hung-up line reports readiness for ever; wait to be stopped.
        pollfd s{stopFd, POLLIN, 0};
        plat::PollFds(&s, 1, INFINITE);
        break;
      }
    }
  });
}

void EventSerialPort::StopListener() {
  // The write wakes a poll that has no time-out; without it Join could wait for ever on a silent
  // line. The descriptor is closed after the Join, when the thread no longer polls it.
  if (stopFd_ >= 0) {
    std::uint64_t one = 1;
    ssize_t r = write(stopFd_, &one, sizeof one);
    (void)r;
  }
  listener_.RequestStop();
  listener_.Join();
  if (stopFd_ >= 0) {
    close(stopFd_);
    stopFd_ = -1;
  }
}

}  // namespace plat::devices
