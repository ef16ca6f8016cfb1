// The BlueZ back end: kernel RFCOMM sockets, an SDP query for the channel,
// HCI requests for the radio's mode and the inquiry.
#include <bluetooth/bluetooth.h>
#include <bluetooth/hci.h>
#include <bluetooth/hci_lib.h>
#include <bluetooth/rfcomm.h>
#include <bluetooth/sdp.h>
#include <bluetooth/sdp_lib.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "platform/core/debug.h"
#include "platform/core/iowait.h"
#include "platform/devices/bluetooth.h"

namespace plat::devices {

namespace {

bdaddr_t ToBdaddr(std::uint64_t a) {
  bdaddr_t b;
  for (int i = 0; i < 6; ++i) b.b[i] = static_cast<std::uint8_t>(a >> (8 * i));  // BlueZ keeps it reversed
  return b;
}

std::uint64_t FromBdaddr(const bdaddr_t& b) {
  std::uint64_t a = 0;
  for (int i = 5; i >= 0; --i) a = (a << 8) | b.b[i];
  return a;
}

// The RFCOMM channel of the first record of the service class; 0 if none.
int LookUpChannel(std::uint64_t address, std::uint16_t serviceClass) {
  bdaddr_t any{}, target = ToBdaddr(address);
  sdp_session_t* session = sdp_connect(&any, &target, SDP_RETRY_IF_BUSY);
  if (!session) return 0;
  uuid_t uuid;
  sdp_uuid16_create(&uuid, serviceClass);
  sdp_list_t* search = sdp_list_append(nullptr, &uuid);
  std::uint32_t range = 0x0000ffff;
  sdp_list_t* attrs = sdp_list_append(nullptr, &range);
  sdp_list_t* records = nullptr;
  int channel = 0;
  if (sdp_service_search_attr_req(session, search, SDP_ATTR_REQ_RANGE, attrs, &records) == 0) {
    for (sdp_list_t* r = records; r && channel == 0; r = r->next) {
      auto* rec = static_cast<sdp_record_t*>(r->data);
      sdp_list_t* protos = nullptr;
      if (sdp_get_access_protos(rec, &protos) == 0) {
        int ch = sdp_get_proto_port(protos, RFCOMM_UUID);
        if (ch > 0) channel = ch;
        for (sdp_list_t* p = protos; p; p = p->next) sdp_list_free(static_cast<sdp_list_t*>(p->data), nullptr);
        sdp_list_free(protos, nullptr);
      }
    }
    sdp_list_free(records, reinterpret_cast<sdp_free_func_t>(sdp_record_free));
  }
  sdp_list_free(search, nullptr);
  sdp_list_free(attrs, nullptr);
  sdp_close(session);
  return channel;
}

class BluezBackend : public BluetoothBackend {
 public:
  std::unique_ptr<ByteStream> Connect(std::uint64_t address, std::uint16_t serviceClass, int channel,
                                      int receiveBuffer) override {
    if (address == 0) return nullptr;
    if (channel <= 0) channel = LookUpChannel(address, serviceClass);
    if (channel <= 0 || channel > 30) return nullptr;
    int fd = socket(AF_BLUETOOTH, SOCK_STREAM | SOCK_CLOEXEC, BTPROTO_RFCOMM);
    if (fd < 0) return nullptr;
    bt_security sec{};
    sec.level = BT_SECURITY_MEDIUM;
    if (setsockopt(fd, SOL_BLUETOOTH, BT_SECURITY, &sec, sizeof sec) != 0) {
      close(fd);
      return nullptr;
    }
    if (receiveBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_rc addr{};
    addr.rc_family = AF_BLUETOOTH;
    addr.rc_bdaddr = ToBdaddr(address);
    addr.rc_channel = static_cast<std::uint8_t>(channel);
    int flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int r = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    if (r != 0 && errno == EINPROGRESS) {
      if (WaitForFd(fd, POLLOUT, 20000) == 1) {
        int err = 0;
        socklen_t len = sizeof err;
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
        r = err == 0 ? 0 : -1;
      }
    }
    if (r != 0) {
      close(fd);
      return nullptr;
    }
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return std::make_unique<FdStream>(fd);
  }

  bool SetRadioMode(RadioMode mode) override {
    int dev = hci_get_route(nullptr);
    if (dev < 0) dev = 0;
    int ctl = socket(AF_BLUETOOTH, SOCK_RAW | SOCK_CLOEXEC, BTPROTO_HCI);
    if (ctl < 0) return false;
    bool ok;
    if (mode == RadioMode::Off) {
      ok = ioctl(ctl, HCIDEVDOWN, dev) == 0 || errno == EALREADY;
    } else {
      ok = ioctl(ctl, HCIDEVUP, dev) == 0 || errno == EALREADY;
      hci_dev_req dr{};
      dr.dev_id = static_cast<std::uint16_t>(dev);
      dr.dev_opt = mode == RadioMode::Discoverable ? (SCAN_PAGE | SCAN_INQUIRY) : SCAN_PAGE;
      ok = ok && ioctl(ctl, HCISETSCAN, reinterpret_cast<unsigned long>(&dr)) == 0;
    }
    close(ctl);
    return ok;
  }

  bool GetRadioMode(RadioMode& mode) override {
    int dev = hci_get_route(nullptr);
    if (dev < 0) dev = 0;
    hci_dev_info info{};
    if (hci_devinfo(dev, &info) != 0) return false;
    if (!hci_test_bit(HCI_UP, &info.flags)) mode = RadioMode::Off;
    else if (hci_test_bit(HCI_ISCAN, &info.flags)) mode = RadioMode::Discoverable;
    else mode = RadioMode::Connectable;
    return true;
  }

  bool Inquiry(int max, std::vector<BtDevice>& found) override {
    found.clear();
    int dev = hci_get_route(nullptr);
    if (dev < 0) return false;
    int sock = hci_open_dev(dev);
    if (sock < 0) return false;
    if (max <= 0) max = 1;
    inquiry_info* info = nullptr;
    int n = hci_inquiry(dev, 8, max, nullptr, &info, IREQ_CACHE_FLUSH);
    if (n < 0) {
      close(sock);
      return false;
    }
    for (int i = 0; i < n && i < max; ++i) {
      char name[249] = {};
      BtDevice d;
      d.address = FromBdaddr(info[i].bdaddr);
      if (hci_read_remote_name(sock, &info[i].bdaddr, sizeof name - 1, name, 5000) == 0) d.name = name;
      found.push_back(d);
    }
    bt_free(info);
    close(sock);
    return true;
  }
};

std::mutex gBackendLock;
std::shared_ptr<BluetoothBackend> gBackend;

}  // namespace

std::shared_ptr<BluetoothBackend> CurrentBluetoothBackend() {
  std::lock_guard<std::mutex> lock(gBackendLock);
  if (!gBackend) gBackend = std::make_shared<BluezBackend>();
  return gBackend;
}

BluetoothBackend& Bluetooth() { return *CurrentBluetoothBackend(); }

void SetBluetoothBackend(std::shared_ptr<BluetoothBackend> backend) {
  std::lock_guard<std::mutex> lock(gBackendLock);
  gBackend = backend ? std::move(backend) : std::make_shared<BluezBackend>();
}

std::string FormatBtAddress(std::uint64_t a) {
  char text[18];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", static_cast<unsigned>((a >> 40) & 0xFF),
                static_cast<unsigned>((a >> 32) & 0xFF), static_cast<unsigned>((a >> 24) & 0xFF),
                static_cast<unsigned>((a >> 16) & 0xFF), static_cast<unsigned>((a >> 8) & 0xFF),
                static_cast<unsigned>(a & 0xFF));
  return text;
}

std::uint64_t ParseBtAddress(const std::string& text) {
  unsigned v[6];
  char tail;
  if (std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &tail) != 6)
    return 0;
  std::uint64_t a = 0;
  for (unsigned x : v) a = (a << 8) | x;
  return a;
}

}  // namespace plat::devices
