#pragma once
// The driver of the Dravon receivers: the generic NMEA driver plus the
// receivers' own status, version and reference-station lines, the GPS and
// GLONASS satellite merge and the fix-quality notices.
#include <atomic>
#include <cstdint>

#include "drivers/gps/objeto_gps.h"

class CObjetoGPSDravon : public CObjetoGPS {
 public:
  CObjetoGPSDravon();
  ~CObjetoGPSDravon() override;

  int NumeroDispositivos() override;
  const char* NombreDispositivo(int i) override;
  int ObtenerDispositivo() override;
  CObjetoGPS* FijarDispositivo(int i) override;
  int AbrirPuerto(const char* prefijo, int puerto, int baudios, int bitsDatos, int handshake, int paridad,
                  int bitsParo, BYTE rol, int inicializar, char* error) override;
  int CerrarPuerto(int modo, char* error) override;
  int ObtenerCanalRadio(char* canal, char* texto2, char* texto3) override;
  int ObtenerModoRadio(int* modo) override;
  const char* PuertoAbierto() override;
  int AbrirCaptura(const char* ruta) override;
  int ProcesarLinea(const char* linea) override;
  int ProcesarSentencia(const char* nombre, int numCampos, char** campos) override;
  const BYTE* procesaBinario(const BYTE* datos, int longitud) override;
  int AbrirLog(const char* ruta, const char* modo) override;
  int LogAbierto() override;
  void CerrarLog() override;
  int PermiteNivelSenalRadio() override;
  int Reservada34() override;
  int ObtenerTipoSolucion(int* codigo) override;
  int Reservada39() override;
  int PermiteBateria() override;
  int PermiteActivarSatelites() override;
  int Reservada44() override;
  int Reservada46() override;
  int ObtenerPosicionBase(PosicionBaseGPS* posicion) override;
  int SegundosEsperaEnlace() override;
  int RutaFicheroAntenas(char* ruta) override;
  int LeerLineaAntena(DefinicionAntena* antena, const char* linea) override;
  double AlturaVerticalAntena(const DefinicionAntena* antena, double alturaMedida, int tipoMedida) override;
  int EsperaPosicionBase() override;
  int Reservada71(char* texto) override;
  int Reservada86(int* valor) override;
  int NombresRoles(char* nombres) override;
  int FormatosCorreccion(char* lista) override;
  int Reservada92() override;
  int PermitePostproceso() override;
  int ListaMarcas(char* lista) override;
  int Reservada99(char* texto) override;
  int PuertoComoLetra() override;
  int PermiteReiniciarRadio() override;
  int Reservada102() override;
  int Reservada103() override;
  int Reservada105() override;
  int Reservada106() override;
  int Reservada107() override;
  int ListaModelos(char* lista) override;
  int ObtenerModelo(char* modelo) override;
  int FijarModelo(const char* modelo) override;
  void PrefijoFicheros(char* prefijo) override;
  int Reservada113() override;
  int Reservada114() override;
  int PermiteAcercaDe() override;
  void MostrarAcercaDe() override;
  int EsperaSolucionRTK() override;
  int EsperaEnlaceDatos() override;
  int TiposSolucion(int* tipos, int* numero) override;
  int TiposSolucionRTK(int* tipos) override;
  int SolucionRTK() override;
  int UltimaSentencia(char* texto, const char* tipo) override;
  int EstaConfigurado() override;
  CObjetoGPS* SeleccionarRol(int rol) override;

  // Receiver lines and the parsers of this receiver family.
  int ProcesarGGADravon(int n, char** c);
  int ProcesarGSADravon(int n, char** c);
  int ProcesarGSVDravon(bool glonass, int n, char** c);
  int ProcesarGST(int n, char** c);
  int ProcesarVersion(int n, char** c);
  void ProcesarStatus(const char* linea);
  void ProcesarVersiona(const char* linea);
  void GuardarRxStatus(const char* linea);
  void ProcesarRefStation(const char* linea);

  const char* CarpetaDatos() const { return mCarpetaDatos; }
  const char* NumeroSerie() const { return mNumeroSerie; }
  const char* VersionSoftware() const { return mVersionSoftware; }
  const char* InformacionReceptor() const { return mInformacion; }
  bool RxStatusEscrito() const { return mRxStatusEscrito; }
  int CanalRadio(int rol) const { return mCanal[rol & 1]; }
  int ModoRadio(int rol) const { return mModo[rol & 1]; }

 private:
  void FinCicloGPS();
  void FinCicloGLONASS();

  char mCarpetaDatos[512] = {};
  int mDispositivo = 0;
  char mNumeroSerie[32] = {};
  char mVersionSoftware[32] = {};
  char mInformacion[1024] = {};
  bool mRxStatusEscrito = false;
  HANDLE mEvento = nullptr;

  char mCopiaGGA[256] = {};
  std::atomic<bool> mCapturaGGA{false};
  std::atomic<bool> mGGACopiada{false};

  bool mCicloGPSPendiente = false, mCicloGPSRecogiendo = false;
  int mCuentaGPS = 0;
  bool mCicloGLOPendiente = false, mCicloGLORecogiendo = false;
  int mCuentaGLO = 0;
  bool mPrimerGSA = true;
  std::uint64_t mMsUltimoResetGGA = 0;

  int mConfigurado[2] = {0, 0};
  int mCanal[2] = {0, 0};
  int mModo[2] = {-1, -1};
};

// Reads one folder value of the program's configuration key; empty when the
// key or value cannot be read.
void LeerRutaRegistro(const char* valor, char* ruta, std::size_t tamano);
