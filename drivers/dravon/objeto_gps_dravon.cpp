#include "drivers/dravon/objeto_gps_dravon.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/files.h"
#include "platform/core/msgbox.h"
#include "platform/core/registry.h"
#include "platform/core/sync.h"
#include "platform/core/text.h"

namespace {
constexpr char kProducto[] = "ZupGPS";
}

void LeerRutaRegistro(const char* valor, char* ruta, std::size_t tamano) {
  if (!ruta || tamano == 0) return;
  ruta[0] = '\0';
  char clave[128];
  std::snprintf(clave, sizeof clave, "Software\\Velmira\\%s\\Cfg", kProducto);
  HKEY key;
  if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, clave, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                     nullptr) != ERROR_SUCCESS)
    return;
  BYTE datos[512] = {};
  DWORD size = sizeof datos;
  DWORD tipo = REG_NONE;
  if (RegQueryValueEx(key, valor, nullptr, &tipo, datos, &size) == ERROR_SUCCESS) {
    const char* texto = reinterpret_cast<const char*>(datos);
    plat::CopyBounded(ruta, tamano, std::string_view(texto, strnlen(texto, size)));
  }
  RegCloseKey(key);
}

CObjetoGPSDravon::CObjetoGPSDravon() {
  LeerRutaRegistro("DvcPath", mCarpetaDatos, sizeof mCarpetaDatos);
  std::size_t len = std::strlen(mCarpetaDatos);
  std::snprintf(mCarpetaDatos + len, sizeof mCarpetaDatos - len, "GPS_Generic\\");
  ReiniciarDatos();
  mEvento = CreateEvent(nullptr, FALSE, FALSE, nullptr);
}

CObjetoGPSDravon::~CObjetoGPSDravon() {
  // Nothing may still deliver lines once the object goes: the readers and
  // the serial listener stop first.
  Terminar();
  mReceptorSerie.Cerrar();
  mReceptorSerie.CerrarCaptura();
  CerrarLog();
  if (mEvento) CloseHandle(mEvento);
}

int CObjetoGPSDravon::NumeroDispositivos() { return 1; }
const char* CObjetoGPSDravon::NombreDispositivo(int i) { return i != 0 ? "-" : "1"; }
int CObjetoGPSDravon::ObtenerDispositivo() { return mDispositivo == 0 ? 0 : -1; }
CObjetoGPS* CObjetoGPSDravon::FijarDispositivo(int i) {
  if (i == 0) mDispositivo = 0;
  return this;
}

int CObjetoGPSDravon::ObtenerCanalRadio(char* canal, char* texto2, char* texto3) {
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  if (canal) std::snprintf(canal, kLongitudTextoLista, "%d", mCanal[mRol.load() & 1]);
  if (texto2) texto2[0] = '\0';
  if (texto3) texto3[0] = '\0';
  return 1;
}
int CObjetoGPSDravon::ObtenerModoRadio(int* modo) {
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  if (modo) *modo = mModo[mRol.load() & 1];
  return 1;
}

const BYTE* CObjetoGPSDravon::procesaBinario(const BYTE*, int) { return nullptr; }

int CObjetoGPSDravon::AbrirLog(const char* ruta, const char* modo) {
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  CerrarLog();
  if (!ruta || !modo) return 0;
  mLog = plat::FOpen(ruta, modo);
  return mLog ? 1 : 0;
}
int CObjetoGPSDravon::LogAbierto() {
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  return mLog ? 1 : 0;
}
void CObjetoGPSDravon::CerrarLog() { CObjetoGPS::CerrarLog(); }

int CObjetoGPSDravon::PermiteNivelSenalRadio() { return 1; }
int CObjetoGPSDravon::Reservada34() { return 1; }
int CObjetoGPSDravon::ObtenerTipoSolucion(int* codigo) {
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  if (codigo) *codigo = mTipoSolucion;
  return 1;
}
int CObjetoGPSDravon::Reservada39() { return 1; }
int CObjetoGPSDravon::PermiteBateria() { return 1; }
int CObjetoGPSDravon::PermiteActivarSatelites() { return 1; }
int CObjetoGPSDravon::Reservada44() { return 1; }
int CObjetoGPSDravon::Reservada46() { return 1; }

int CObjetoGPSDravon::ObtenerPosicionBase(PosicionBaseGPS* posicion) {
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  if (!posicion || mPosicionReferencia.x == kGPSSinValor) return 0;
  *posicion = mPosicionReferencia;
  return 1;
}

int CObjetoGPSDravon::SegundosEsperaEnlace() { return 60; }

int CObjetoGPSDravon::RutaFicheroAntenas(char* ruta) {
  if (!ruta) return 0;
  return plat::CopyBounded(ruta, kLongitudTexto, std::string(mCarpetaDatos) + "generic.ant") ? 1 : 0;
}

int CObjetoGPSDravon::LeerLineaAntena(DefinicionAntena* a, const char* linea) {
  if (!a || !linea || std::strlen(linea) <= 1 || linea[0] == '#') return 0;
  std::string campos[6];
  int n = 0;
  std::string_view resto(linea);
  while (n < 6) {
    std::size_t coma = resto.find(',');
    campos[n++] = std::string(resto.substr(0, coma));
    if (coma == std::string_view::npos) break;
    resto.remove_prefix(coma + 1);
  }
  if (n < 6) return 0;
  std::memset(a, 0, sizeof *a);
  plat::CopyBounded(a->nombre, sizeof a->nombre, campos[0]);
  a->tipo = std::atoi(campos[1].c_str());
  a->radio = std::strtod(campos[2].c_str(), nullptr);
  a->desfaseA = std::strtod(campos[3].c_str(), nullptr);
  a->desfaseB = std::strtod(campos[5].c_str(), nullptr);
  return 1;
}

double CObjetoGPSDravon::AlturaVerticalAntena(const DefinicionAntena* a, double m, int) {
  if (!a) return 0.0;
  double r = a->radio;
  if (r > m || m * m - r * r <= 0.0) return 0.0;
  return (a->desfaseB - a->desfaseA) - (m - std::sqrt(m * m - r * r));
}

int CObjetoGPSDravon::EsperaPosicionBase() { return 0; }
int CObjetoGPSDravon::Reservada71(char* texto) {
  if (texto) plat::CopyBounded(texto, 2, "1");
  return 1;
}
int CObjetoGPSDravon::Reservada86(int* valor) {
  if (valor) *valor = 0;
  return 1;
}
int CObjetoGPSDravon::NombresRoles(char* nombres) {
  if (!nombres) return 0;
  const char* roles[5] = {"Base", "Rover", "Rover", "", ""};
  for (int i = 0; i < 5; ++i) plat::CopyBounded(nombres + i * kLongitudTextoLista, kLongitudTextoLista, roles[i]);
  return 1;
}
int CObjetoGPSDravon::FormatosCorreccion(char* lista) {
  if (lista) plat::CopyBounded(lista, 512, "CMR;CMR+;RTCM;RTCM30;RTCA");
  return 1;
}
int CObjetoGPSDravon::Reservada92() { return 1; }
int CObjetoGPSDravon::PermitePostproceso() { return 0; }
int CObjetoGPSDravon::ListaMarcas(char* lista) {
  if (!lista) return 0;
  plat::CopyBounded(lista, kLongitudTexto, "-;Dravon");
  return 1;
}
int CObjetoGPSDravon::Reservada99(char* texto) {
  if (texto) plat::CopyBounded(texto, 2, "2");
  return 1;
}
int CObjetoGPSDravon::PuertoComoLetra() { return 0; }
int CObjetoGPSDravon::PermiteReiniciarRadio() { return 0; }
int CObjetoGPSDravon::Reservada102() { return 1; }
int CObjetoGPSDravon::Reservada103() { return 1; }
int CObjetoGPSDravon::Reservada105() { return 1; }
int CObjetoGPSDravon::Reservada106() { return 1; }
int CObjetoGPSDravon::Reservada107() { return 1; }

int CObjetoGPSDravon::ListaModelos(char* lista) {
  if (lista)
    std::snprintf(lista, kLongitudTexto, "%s;%s;%s;%s;%s;%s", "TV340", "QZ7", "VOREN", "PLINTARO", "WX4",
                  "TV340PLUS");
  return 1;
}
int CObjetoGPSDravon::ObtenerModelo(char* modelo) {
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  if (modelo) plat::CopyBounded(modelo, sizeof mModelo, mModelo);
  return 1;
}
int CObjetoGPSDravon::FijarModelo(const char* modelo) {
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  plat::CopyBounded(mModelo, sizeof mModelo, modelo ? modelo : "");
  return 1;
}
void CObjetoGPSDravon::PrefijoFicheros(char* prefijo) {
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  if (prefijo) std::snprintf(prefijo, kLongitudTexto, "Generic_%s_", mModelo);
}
int CObjetoGPSDravon::Reservada113() { return 1; }
int CObjetoGPSDravon::Reservada114() { return 1; }
int CObjetoGPSDravon::PermiteAcercaDe() { return 0; }
void CObjetoGPSDravon::MostrarAcercaDe() { MessageBox(nullptr, "asdfasdf", "", MB_OK); }
int CObjetoGPSDravon::EsperaSolucionRTK() { return 0; }
int CObjetoGPSDravon::EsperaEnlaceDatos() { return 0; }
int CObjetoGPSDravon::TiposSolucion(int* tipos, int* numero) {
  static constexpr int kTipos[5] = {1, 2, 16, 4, 8};
  if (tipos) std::memcpy(tipos, kTipos, sizeof kTipos);
  if (numero) *numero = 5;
  return 5;
}
int CObjetoGPSDravon::TiposSolucionRTK(int* tipos) {
  static constexpr int kTipos[3] = {16, 4, 8};
  if (tipos) std::memcpy(tipos, kTipos, sizeof kTipos);
  return 3;
}
int CObjetoGPSDravon::SolucionRTK() {
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  return mTipoSolucion == 4 || mTipoSolucion == 8 || mTipoSolucion == 16;
}

int CObjetoGPSDravon::UltimaSentencia(char* texto, const char* tipo) {
  if (!texto) return 0;
  texto[0] = '\0';
  if (!tipo || !plat::EqualsNoCase(tipo, "GGA")) return 0;
  {
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    mCopiaGGA[0] = '\0';
    mGGACopiada = false;
    mCapturaGGA = true;
  }
  for (int i = 0; i < 30 && !mGGACopiada.load(); ++i) Sleep(100);
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  mCapturaGGA = false;
  bool llego = mGGACopiada.exchange(false);
  if (llego) plat::CopyBounded(texto, sizeof mCopiaGGA, mCopiaGGA);
  mCopiaGGA[0] = '\0';
  return llego ? 1 : 0;
}

int CObjetoGPSDravon::EstaConfigurado() {
  std::lock_guard<std::recursive_mutex> lock(mCerrojo);
  return mConfigurado[mRol.load() & 1];
}
