#include "gnss/stored_secrets.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/core/debug.h"
#include "platform/core/paths.h"
#include "shell/program_folders.h"

namespace {

constexpr int kBytesClave = 32;
constexpr int kBytesNonce = 12;
constexpr int kBytesEtiqueta = 16;

std::string RutaClave() { return std::string(gCarpetaAplicacion) + "secretos.key"; }

bool LeerExacto(int fd, unsigned char* p, int n) {
  int leidos = 0;
  while (leidos < n) {
    ssize_t r = ::read(fd, p + leidos, static_cast<size_t>(n - leidos));
    if (r <= 0) return false;
    leidos += static_cast<int>(r);
  }
  return true;
}

// Reads the installation key, making it on first use. The file is created
// with owner-only permissions in one step, so it is never readable by others.
bool ObtenerClave(unsigned char clave[kBytesClave]) {
  std::string real;
  if (!plat::ResolvePath(RutaClave(), real, plat::Resolve::Create)) return false;
  int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    bool ok = LeerExacto(fd, clave, kBytesClave);
    ::close(fd);
    if (!ok) OutputDebugString("secretos.key no se puede leer\n");
    return ok;
  }
  if (RAND_bytes(clave, kBytesClave) != 1) return false;
  std::string temporal = real + ".nuevo";
  ::unlink(temporal.c_str());
  fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = ::write(fd, clave, kBytesClave) == kBytesClave && ::fsync(fd) == 0;
  ::close(fd);
  // link() fails when another writer made the key first: then theirs holds.
  if (ok && ::link(temporal.c_str(), real.c_str()) != 0) ok = false;
  ::unlink(temporal.c_str());
  if (!ok) {
    fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ok = LeerExacto(fd, clave, kBytesClave);
    ::close(fd);
  }
  return ok;
}

std::string Base64(const std::vector<unsigned char>& datos) {
  std::string s(4 * ((datos.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(s.data()), datos.data(), static_cast<int>(datos.size()));
  s.resize(static_cast<size_t>(n));
  return s;
}

bool DeBase64(const char* texto, std::vector<unsigned char>& datos) {
  size_t n = std::strlen(texto);
  if (n == 0 || n % 4 != 0) return false;
  datos.assign(n / 4 * 3, 0);
  int r = EVP_DecodeBlock(datos.data(), reinterpret_cast<const unsigned char*>(texto), static_cast<int>(n));
  if (r < 0) return false;
  size_t relleno = (texto[n - 1] == '=') + (n > 1 && texto[n - 2] == '=');
  datos.resize(static_cast<size_t>(r) - relleno);
  return true;
}

}  // namespace

bool EsSecretoSellado(const char* valor) {
  return valor && std::strncmp(valor, kPrefijoSellado, sizeof kPrefijoSellado - 1) == 0;
}

bool SellarSecreto(std::string& sellado, const char* nombre, const char* texto) {
  sellado.clear();
  unsigned char clave[kBytesClave];
  if (!ObtenerClave(clave)) return false;
  size_t n = std::strlen(texto);
  std::vector<unsigned char> datos(kBytesNonce + n + kBytesEtiqueta);
  bool ok = RAND_bytes(datos.data(), kBytesNonce) == 1;
  EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
  int len = 0;
  ok = ok && c && EVP_EncryptInit_ex(c, EVP_aes_256_gcm(), nullptr, clave, datos.data()) == 1;
  ok = ok && EVP_EncryptUpdate(c, nullptr, &len, reinterpret_cast<const unsigned char*>(nombre),
                               static_cast<int>(std::strlen(nombre))) == 1;
  ok = ok && EVP_EncryptUpdate(c, datos.data() + kBytesNonce, &len, reinterpret_cast<const unsigned char*>(texto),
                               static_cast<int>(n)) == 1;
  ok = ok && EVP_EncryptFinal_ex(c, datos.data() + kBytesNonce + len, &len) == 1;
  ok = ok && EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, kBytesEtiqueta, datos.data() + kBytesNonce + n) == 1;
  EVP_CIPHER_CTX_free(c);
  OPENSSL_cleanse(clave, sizeof clave);
  if (ok) sellado = kPrefijoSellado + Base64(datos);
  return ok;
}

bool AbrirSecreto(std::string& texto, const char* nombre, const char* valor) {
  texto.clear();
  if (!EsSecretoSellado(valor)) {
    texto = valor ? valor : "";
    return true;
  }
  std::vector<unsigned char> datos;
  if (!DeBase64(valor + sizeof kPrefijoSellado - 1, datos) || datos.size() < kBytesNonce + kBytesEtiqueta) return false;
  unsigned char clave[kBytesClave];
  if (!ObtenerClave(clave)) return false;
  size_t n = datos.size() - kBytesNonce - kBytesEtiqueta;
  std::vector<unsigned char> claro(n + 1);
  EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
  int len = 0, total = 0;
  bool ok = c && EVP_DecryptInit_ex(c, EVP_aes_256_gcm(), nullptr, clave, datos.data()) == 1;
  ok = ok && EVP_DecryptUpdate(c, nullptr, &len, reinterpret_cast<const unsigned char*>(nombre),
                               static_cast<int>(std::strlen(nombre))) == 1;
  ok = ok && EVP_DecryptUpdate(c, claro.data(), &len, datos.data() + kBytesNonce, static_cast<int>(n)) == 1;
  total = len;
  ok = ok && EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, kBytesEtiqueta, datos.data() + kBytesNonce + n) == 1;
  ok = ok && EVP_DecryptFinal_ex(c, claro.data() + total, &len) == 1;
  EVP_CIPHER_CTX_free(c);
  OPENSSL_cleanse(clave, sizeof clave);
  if (ok) texto.assign(reinterpret_cast<const char*>(claro.data()), static_cast<size_t>(total));
  OPENSSL_cleanse(claro.data(), claro.size());
  return ok;
}
