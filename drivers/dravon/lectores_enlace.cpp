// The driver's life with the receiver link library: loading it, the two
// reader threads that poll the base and rover links and cut their text into
// lines, the role whose data counts, and stopping it all again.
#include <cstring>

#include "drivers/dravon/objeto_gps_dravon.h"
#include "platform/core/clock.h"
#include "platform/core/sync.h"
#include "platform/core/text.h"
#include "rovlink/rovlink.h"

namespace {
constexpr int kBase = 0, kMovil = 1;
constexpr int kConectado = 2, kCableListo = 4;  // link states that deliver text
constexpr int kTrozo = 100;                     // most bytes a turn reads
}  // namespace

CObjetoGPS* CObjetoGPSDravon::Iniciar() {
  std::lock_guard<std::mutex> ciclo(mCerrojoCiclo);
  if (LectoresEnMarcha()) return this;
  DllLoad();
  mEnlaceCargado = true;
  {
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    for (char* campo : mCampos)
      if (campo) std::memset(campo, 0, kLongitudCampo);
  }
  for (int rol : {kBase, kMovil}) {
    mPendiente[rol].Vaciar();
    mCorriendo[rol] = 1;
    mHilo[rol] = plat::StartThread([this, rol] {
      LeerEnlace(rol);
      return DWORD{0};
    });
  }
  return this;
}

bool CObjetoGPSDravon::LectoresEnMarcha() const { return mHilo[kBase] != nullptr || mHilo[kMovil] != nullptr; }

void CObjetoGPSDravon::LeerEnlace(int rol) {
  const bool base = rol == kBase;
  CTextoPendiente& pendiente = mPendiente[rol];
  char trozo[kTrozo + 1];
  while (mCorriendo[rol].load() != 0) {
    int estado = base ? checkBaseStatus() : checkRoverStatus();
    if ((estado == kConectado || estado == kCableListo) && mOcupado.load() == 0) {
      mTick[rol] = GetTickCount();
      std::memset(trozo, 0, sizeof trozo);
      int hay = base ? BRead(trozo, kTrozo) : RRead(trozo, kTrozo);
      std::size_t n = strnlen(trozo, kTrozo);
      if (hay && n > 0) {
        if (mRol.load() == rol) {
          pendiente.Anadir(trozo, n);
          if (base && std::strstr(pendiente.Texto(), "POSITION")) mPosicionVista = true;
          pendiente.CortarLineas(0, [this](const char* linea) { ProcesarLinea(linea); });
        } else {
          // Another role's text: dropped, and no half line of it kept.
          pendiente.Vaciar();
        }
      }
    }
    (base ? mEstadoEnlaceBaseVisto : mEstadoEnlaceMovilVisto) = estado;
    Sleep(10);
  }
  mCorriendo[rol] = kLectorParado;
}

void CObjetoGPSDravon::PararLectores() {
  mCorriendo[kBase] = 0;
  mCorriendo[kMovil] = 0;
  auto parados = [this] {
    for (int rol : {kBase, kMovil})
      if (mHilo[rol] && mCorriendo[rol].load() != kLectorParado) return false;
    return true;
  };
  for (int i = 0; i < 50 && !parados(); ++i) Sleep(100);
  // A reader may still wait inside a read of the link library: unloading it
  // ends every such wait, so the joins below always return.
  if (mEnlaceCargado) {
    DllUnload();
    mEnlaceCargado = false;
  }
  for (HANDLE& hilo : mHilo) {
    if (!hilo) continue;
    WaitForSingleObject(hilo, INFINITE);
    CloseHandle(hilo);
    hilo = nullptr;
  }
}

CObjetoGPS* CObjetoGPSDravon::Terminar() {
  std::lock_guard<std::mutex> ciclo(mCerrojoCiclo);
  PararLectores();
  return this;
}

int CObjetoGPSDravon::SegundosSinDatos() {
  // A receiver on the serial port counts by its own data.
  if (mReceptorSerie.Abierto())
    return static_cast<int>((plat::NowMs() - mReceptorSerie.MsUltimosDatos()) / 1000);
  unsigned tick = mTick[mRol.load() == kMovil ? kMovil : kBase].load();
  return static_cast<int>((GetTickCount() - tick) / 1000u);
}

int CObjetoGPSDravon::EstadoEnlaceBase() { return checkBaseStatus(); }
int CObjetoGPSDravon::EstadoEnlaceMovil() { return checkRoverStatus(); }
int CObjetoGPSDravon::GPSInterno() { return checkInternalGPS(); }

CObjetoGPS* CObjetoGPSDravon::SeleccionarRol(int rol) {
  mOcupado = 1;
  {
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    mSatelitesVisibles = mSatelitesVisiblesGPS = mSatelitesVisiblesGLONASS = 0;
    mSatelitesUsados = mSatelitesUsadosPosicion = mSatelitesUsadosSegundo = 0;
    mRol = rol == kMovil ? kMovil : kBase;
    for (int i = 0; i < kGPSMaxSatelites; ++i) mSatelites[i].numero = mSatelitesConstruccion[i].numero = 0;
    if (mRol == kMovil) {
      mBateria = mBateriaMovil;
      plat::CopyBounded(mTextoBateria, sizeof mTextoBateria, mTextoBateriaMovil);
    } else {
      mBateria = mBateriaBase;
      plat::CopyBounded(mTextoBateria, sizeof mTextoBateria, mTextoBateriaBase);
    }
  }
  selectDevice(mRol.load());
  {
    std::lock_guard<std::recursive_mutex> lock(mCerrojo);
    mModelo[0] = '\0';
    if (checkInternalGPS()) {
      mBateria = kGPSSinValor;
      mTextoBateria[0] = '\0';
      plat::CopyBounded(mModelo, sizeof mModelo, "INTERNAL");
    }
  }
  mOcupado = 0;
  return this;
}
