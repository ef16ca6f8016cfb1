#pragma once
// The small box that waits, on one time budget, for the correction data, an
// RTK solution and the base position after a rover set-up. The worker never
// touches a window: it posts the texts and the progress, asks its one
// question through the box, and the box's timer closes it once the worker
// has finished.
#include <atomic>
#include <cstddef>

#include "drivers/gps/registros_gps.h"
#include "gnss/current_position.h"
#include "platform/core/sync.h"
#include "shell/framework/dlg_base.h"

// Result codes besides 1 (all waits met) and 2 (cancelled).
inline constexpr int kSinDatosCorreccion = 2002;
inline constexpr int kSinSolucionRTK = 2000;
inline constexpr int kSinPosicionBase = 2001;

inline constexpr std::size_t kLongitudPuntoMontaje = 256;
inline constexpr std::size_t kLongitudNombreBase = 12;
// A mount point names points: it is cut to a point name's length.
inline constexpr std::size_t kLongitudNombreMontaje = 63;

// The NTRIP mount point the link library leaves in "windows\NTRIP_MP.txt"
// (first line, control characters dropped, cut to a point name's 63
// characters); empty without one. The file lies in a shared place, so its
// text is only ever a name.
void LeerPuntoMontajeNtrip(char* puntoMontaje);

class CDlgEsperaEnlace : public CDlgBase {
 public:
  static constexpr int kPlantilla = 367;
  static constexpr int kIdEstado = 1231, kIdProgreso = 1497, kIdCancelar = 1024;
  static constexpr UINT_PTR kIdTemporizadorCierre = 3450;

  explicit CDlgEsperaEnlace(CWnd* padre);
  ~CDlgEsperaEnlace() override;

  // Set before DoModal.
  int ntrip = 0;
  char textoVentana[256] = {};

  // Read after DoModal: the reported base in the job's system after the
  // active local system, its name and the mount point.
  double baseX = 0.0, baseY = 0.0, baseZ = 0.0;
  double baseLatitud = 0.0, baseLongitud = 0.0, baseAltura = 0.0;
  char nombreBase[kLongitudNombreBase] = {};
  char puntoMontaje[kLongitudPuntoMontaje] = {};
  int Resultado() const { return resultado_.load(); }

  BOOL OnInitDialog() override;
  // Cancel asks the worker to stop; the timer closes the box once it has.
  void OnCancel() override;
  void OnOK() override {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;

 private:
  static constexpr UINT kMensajeEstado = WM_APP + 0x367;
  static constexpr UINT kMensajePregunta = WM_APP + 0x368;
  static constexpr UINT kMensajeGrabarBase = WM_APP + 0x369;

  void Esperar();
  // Waits, counts the time against the budget and shows it.
  void Pausa(DWORD ms, double segundos);
  void Estado(int fase);
  int AceptarBase(const PosicionBaseGPS& base);

  // The base line of the observation file, written on the user-interface
  // thread (a failure there is told in a box).
  struct LineaBase {
    char punto[64];
    double alturaAntena;
    PosicionGPS posicion;
  } lineaBase_{};

  double transcurrido_ = 0.0;
  int fase_ = 0;
  std::atomic<int> enMarcha_{1}, terminado_{0}, resultado_{1};
  plat::Worker hilo_;  // last: stopped and joined before the rest goes
};
