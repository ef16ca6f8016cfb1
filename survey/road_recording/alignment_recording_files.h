#pragma once
// An alignment recorded by walking it with the rover, apart from its
// screen: its state in the job's points (start needed, open, closed), the
// code lists of the points it records, the three files written from those
// points (alignment, grade line, profile) and the undo of the last point.
#include <string>

#include "gnss/current_position.h"
#include "project/data_records.h"
#include "shell/block_vector.h"

enum class EstadoGrabacionEje { InicioNecesario, Abierto, Cerrado };

// The user code of a recorded point: the second code of a two-code list
// that starts with the reserved code, the third of a three-code list.
std::string CodigoUsuarioDePunto(const char* codigos, const char* reservado);

// Whether, after the last start point of the named alignment, another
// alignment was started.
bool OtroEjeIniciado(const CVectorBloques<RegistroPunto>& puntos, const char* nombreEje);

class GrabacionEje {
 public:
  static constexpr double kSinFijar = -99999999.0;

  // The alignment file and the outputs beside it (extensions "ras" and
  // "lon"); when made current they become the job's files. Then the state.
  // 1, or 0 when the job file could not take them.
  int FijarFicheros(const char* rutaEje, const char* rutaPuntos, bool rasante, bool longitudinal, bool hacerActual);
  // The state from the job's points; the number of the alignment's points.
  int CargarEstado();

  // The code list of the next point recorded with this user code.
  std::string CodigosSiguientePunto(const char* codigoUsuario) const;
  // Records a point: its line in the points file ((1,8,51) when it cannot
  // be formatted, (1,8,62) when the file cannot be opened; the rest goes
  // on), its observation with the tag "_022_", then the running station
  // and the state. 0 (nothing written, no message) once the alignment is
  // closed.
  int GrabarPunto(const char* nombre, const char* codigoUsuario, const PosicionGPS& posicion);
  // Composes the alignment (straights through the points; under two points
  // it is empty), the grade line and the profile from the job's points and
  // writes each whole. 0 after (1,7,4), (1,9,16), (1,8,76) or (1,8,116)
  // with every old file kept.
  int GenerarFicheros();
  // Undoes the last point of the points file when it is an alignment
  // point, then writes the files again. 0 when nothing was undone.
  int BorrarUltimoPunto();

  EstadoGrabacionEje Estado() const { return estado_; }
  bool DeshacerPermitido() const { return deshacer_; }
  void PermitirDeshacer(bool si) { deshacer_ = si; }
  double PK() const { return pk_; }
  double UltimoX() const { return ultimo_[0]; }
  double UltimoY() const { return ultimo_[1]; }
  double UltimoZ() const { return ultimo_[2]; }
  const std::string& Nombre() const { return nombre_; }
  const std::string& RutaEje() const { return rutaEje_; }
  const std::string& RutaRasante() const { return rutaRasante_; }
  const std::string& RutaLongitudinal() const { return rutaLongitudinal_; }

 private:
  void Reiniciar();
  bool Reunir(CVectorBloques<RegistroPunto>& reunidos, bool avisar);

  std::string rutaEje_, nombre_, rutaRasante_, rutaLongitudinal_, rutaPuntos_;
  EstadoGrabacionEje estado_ = EstadoGrabacionEje::InicioNecesario;
  bool deshacer_ = false;
  double ultimo_[3] = {kSinFijar, kSinFijar, kSinFijar};
  double pk_ = 0.0;
};
