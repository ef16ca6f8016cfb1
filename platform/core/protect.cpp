#include "platform/core/protect.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "platform/core/paths.h"

namespace plat {

namespace {

constexpr std::string_view kPrefix = "PROT1:";
constexpr int kKeyBytes = 32, kNonceBytes = 12, kTagBytes = 16;

std::mutex gKeyLock;

bool ReadKey(const std::string& path, unsigned char* key) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ssize_t n = read(fd, key, kKeyBytes);
  close(fd);
  return n == kKeyBytes;
}

// The installation's key, made on first use with mode 0600.
bool InstallationKey(unsigned char* key) {
  std::lock_guard<std::mutex> g(gKeyLock);
  std::string path = RootFolder() + "/protect.key";
  if (ReadKey(path, key)) return true;
  if (RAND_bytes(key, kKeyBytes) != 1) return false;
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST && ReadKey(path, key);  // another process made it first
  bool ok = write(fd, key, kKeyBytes) == kKeyBytes;
  ok = fsync(fd) == 0 && ok;
  close(fd);
  if (!ok) unlink(path.c_str());
  return ok;
}

// Associated data: authenticated, not encrypted.
bool AddContext(EVP_CIPHER_CTX* ctx, std::string_view context, bool encrypt) {
  if (context.empty()) return true;
  int len = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(context.data());
  int n = static_cast<int>(context.size());
  return (encrypt ? EVP_EncryptUpdate(ctx, nullptr, &len, p, n) : EVP_DecryptUpdate(ctx, nullptr, &len, p, n)) == 1;
}

}  // namespace

bool LooksProtected(std::string_view value) { return value.substr(0, kPrefix.size()) == kPrefix; }

bool ProtectText(std::string_view plain, std::string& token, std::string_view context) {
  unsigned char key[kKeyBytes], nonce[kNonceBytes], tag[kTagBytes];
  if (!InstallationKey(key) || RAND_bytes(nonce, kNonceBytes) != 1) return false;
  std::string out(plain.size() + 16, '\0');
  int len = 0, fin = 0;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key, nonce) == 1 &&
            AddContext(ctx, context, true) &&
            EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                              reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1 &&
            EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + len, &fin) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) == 1;
  EVP_CIPHER_CTX_free(ctx);
  OPENSSL_cleanse(key, sizeof key);
  if (!ok) return false;
  out.resize(static_cast<size_t>(len + fin));
  std::string raw(reinterpret_cast<char*>(nonce), kNonceBytes);
  raw += out;
  raw.append(reinterpret_cast<char*>(tag), kTagBytes);
  token = std::string(kPrefix) + Base64Encode(raw);
  return true;
}

bool UnprotectText(std::string_view token, std::string& plain, std::string_view context) {
  if (!LooksProtected(token)) return false;
  std::string raw;
  if (!Base64Decode(token.substr(kPrefix.size()), raw) || raw.size() < kNonceBytes + kTagBytes) return false;
  unsigned char key[kKeyBytes];
  if (!InstallationKey(key)) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(raw.data());
  int clen = static_cast<int>(raw.size()) - kNonceBytes - kTagBytes;
  std::string out(static_cast<size_t>(clen) + 16, '\0');
  int len = 0, fin = 0;
  unsigned char tag[kTagBytes];
  std::copy(p + kNonceBytes + clen, p + raw.size(), tag);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key, p) == 1 &&
            AddContext(ctx, context, false) &&
            EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len, p + kNonceBytes, clen) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag) == 1 &&
            EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + len, &fin) == 1;
  EVP_CIPHER_CTX_free(ctx);
  OPENSSL_cleanse(key, sizeof key);
  if (!ok) return false;
  out.resize(static_cast<size_t>(len + fin));
  plain = out;
  OPENSSL_cleanse(out.data(), out.size());
  return true;
}

std::string Base64Encode(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

bool Base64Decode(std::string_view text, std::string& bytes) {
  auto val = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  if (text.size() % 4 != 0) return false;
  bytes.clear();
  for (std::size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
      } else if (pad || (v[k] = val(c)) < 0) {
        return false;
      }
    }
    unsigned n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    bytes += static_cast<char>((n >> 16) & 0xFF);
    if (pad < 2) bytes += static_cast<char>((n >> 8) & 0xFF);
    if (pad < 1) bytes += static_cast<char>(n & 0xFF);
  }
  return true;
}

}  // namespace plat
