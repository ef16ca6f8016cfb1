#include "shell/registry_settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/registry.h"
#include "platform/core/text.h"

namespace {

constexpr const char* kClaveRaiz = "Software\\Norvikas\\ZUPGPS";

// Opens (creating) the settings root, under the machine key or else the user key.
HKEY AbrirRaiz() {
  HKEY h = nullptr;
  DWORD d = 0;
  if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, kClaveRaiz, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &h,
                     &d) == ERROR_SUCCESS)
    return h;
  if (RegCreateKeyEx(HKEY_CURRENT_USER, kClaveRaiz, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &h,
                     &d) == ERROR_SUCCESS)
    return h;
  return nullptr;
}

std::string TextoDeDatos(const std::vector<BYTE>& datos, DWORD tamano) {
  std::size_t n = std::min<std::size_t>(tamano, datos.size());
  const char* p = reinterpret_cast<const char*>(datos.data());
  return std::string(p, strnlen(p, n));
}

}  // namespace

CValorRegistro::CValorRegistro(const char* subclave, const char* nombre) {
  plat::CopyBounded(subclave_, sizeof subclave_, subclave ? subclave : "");
  plat::CopyBounded(nombre_, sizeof nombre_, nombre ? nombre : "");
}

bool CValorRegistro::Leer() {
  HKEY raiz = AbrirRaiz();
  if (!raiz) return false;
  HKEY h = nullptr;
  LONG r = RegOpenKeyEx(raiz, subclave_, 0, KEY_READ, &h);
  RegCloseKey(raiz);
  if (r != ERROR_SUCCESS) return false;
  for (int intento = 0; intento < 4; ++intento) {
    DWORD tamano = static_cast<DWORD>(datos_.size());
    DWORD tipo = 0;
    r = RegQueryValueEx(h, nombre_, nullptr, &tipo, datos_.data(), &tamano);
    if (r == ERROR_MORE_DATA) {
      datos_.resize(tamano + 1);
      continue;
    }
    if (r == ERROR_SUCCESS) {
      tipo_ = tipo;
      // Keep the reported size; the tail beyond it is zero.
      std::vector<BYTE> exacto(datos_.begin(), datos_.begin() + std::min<std::size_t>(tamano, datos_.size()));
      exacto.push_back(0);
      datos_.swap(exacto);
    }
    break;
  }
  RegCloseKey(h);
  return r == ERROR_SUCCESS;
}

bool CValorRegistro::Escribir(DWORD tipo, const void* datos, DWORD tamano) {
  HKEY raiz = AbrirRaiz();
  if (!raiz) return false;
  HKEY h = nullptr;
  DWORD d = 0;
  LONG r = RegCreateKeyEx(raiz, subclave_, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &h, &d);
  RegCloseKey(raiz);
  if (r != ERROR_SUCCESS) return false;
  r = RegSetValueEx(h, nombre_, 0, tipo, static_cast<const BYTE*>(datos), tamano);
  RegCloseKey(h);
  return r == ERROR_SUCCESS;
}

bool CValorRegistro::LeerEntero(int& valor) {
  if (!Leer()) return false;
  if (tipo_ == REG_DWORD && datos_.size() >= 4) {
    DWORD v = 0;
    std::memcpy(&v, datos_.data(), 4);
    valor = static_cast<int>(v);
    return true;
  }
  if (tipo_ == REG_SZ) {
    valor = static_cast<int>(std::strtol(TextoDeDatos(datos_, datos_.size()).c_str(), nullptr, 10));
    return true;
  }
  return false;
}

bool CValorRegistro::LeerReal(double& valor) {
  if (!Leer() || tipo_ != REG_SZ) return false;
  double v = 0.0;
  if (std::sscanf(TextoDeDatos(datos_, datos_.size()).c_str(), "%lf", &v) != 1) return false;
  valor = v;
  return true;
}

bool CValorRegistro::LeerTexto(std::string& texto) {
  if (!Leer() || tipo_ != REG_SZ) return false;
  texto = TextoDeDatos(datos_, datos_.size());
  if (!texto.empty() && texto.front() == '"') texto = texto.size() >= 2 ? texto.substr(1, texto.size() - 2) : "";
  return true;
}

bool CValorRegistro::EscribirEntero(int valor) {
  DWORD v = static_cast<DWORD>(valor);
  return Escribir(REG_DWORD, &v, sizeof v);
}

bool CValorRegistro::EscribirReal(double valor) {
  char b[512];
  std::snprintf(b, sizeof b, "%0.3lf", valor);
  // A small value would read back as zero with three decimals.
  if (valor != 0.0 && std::strtod(b, nullptr) == 0.0) std::snprintf(b, sizeof b, "%0.10lf", valor);
  return Escribir(REG_SZ, b, static_cast<DWORD>(std::strlen(b) + 1));
}

bool CValorRegistro::EscribirTexto(const char* texto) {
  const char* t = texto ? texto : "";
  return Escribir(REG_SZ, t, static_cast<DWORD>(std::strlen(t) + 1));
}

CParametroEntero::CParametroEntero(const char* subclave, const char* nombre, int porDefecto, int minimo, int maximo)
    : valor_(porDefecto), porDefecto_(porDefecto), minimo_(minimo), maximo_(maximo), registro_(subclave, nombre) {
  if (!registro_.LeerEntero(valor_)) {
    valor_ = porDefecto_;
    registro_.EscribirEntero(valor_);
  }
}

int CParametroEntero::Valor() const {
  if (minimo_ == maximo_) return valor_;
  return valor_ < minimo_ ? minimo_ : valor_ > maximo_ ? maximo_ : valor_;
}

CParametroReal::CParametroReal(const char* subclave, const char* nombre, double porDefecto, double minimo,
                               double maximo)
    : valor_(porDefecto), porDefecto_(porDefecto), minimo_(minimo), maximo_(maximo), registro_(subclave, nombre) {
  if (!registro_.LeerReal(valor_) || !std::isfinite(valor_)) {
    valor_ = porDefecto_;
    registro_.EscribirReal(valor_);
  }
}

double CParametroReal::Valor() const {
  if (minimo_ == maximo_) return valor_;
  return valor_ < minimo_ ? minimo_ : valor_ > maximo_ ? maximo_ : valor_;
}

CParametroTexto::CParametroTexto(const char* subclave, const char* nombre, const char* porDefecto)
    : porDefecto_(porDefecto ? porDefecto : ""), registro_(subclave, nombre) {
  std::string leido;
  if (registro_.LeerTexto(leido)) {
    plat::CopyBounded(texto_, sizeof texto_, leido);
  } else {
    plat::CopyBounded(texto_, sizeof texto_, porDefecto_);
    registro_.EscribirTexto(texto_);
  }
}

CParametroTexto::~CParametroTexto() {
  if (modificado_) registro_.EscribirTexto(texto_);
}

const char* CParametroTexto::Texto() {
  if (modificado_) {
    texto_[kLongitudMaxima] = '\0';
    registro_.EscribirTexto(texto_);
    modificado_ = false;
  }
  return texto_;
}

char* CParametroTexto::TextoModificable() {
  modificado_ = true;
  return texto_;
}
