#pragma once
// The rules of the alignment element editor, apart from its screen: the
// records being edited, the current record and how accepting, editing and
// deleting a record keeps the chain of elements continuous. The screen
// derives from this class and implements the display callbacks.
#include "road/elementos/elemento_eje.h"
#include "road/elementos/registro_elemento_eje.h"
#include "shell/block_vector.h"

struct NormaTrazado {
  double velocidad = 80.0;
  int reservado = 0;
  char fichero[256] = {};
  int indice = -1;
};

// The editable alignment: element records plus the design standard named by
// the settings (no operation consults the standard).
class CEjeHorizontal : public CVectorBloques<RegistroElementoEje> {
 public:
  CEjeHorizontal();
  // Start radius of record i: the previous record's radius; 0 for the first
  // record, and 0 for a clothoid whose radius and the previous radius have
  // opposite signs.
  double RadioInicial(int i);

  NormaTrazado norma;
  char nombre[24] = {};
  char descripcion[256] = {};
  int valores[3] = {0, 0, 0};
};

class CEdicionEje {
 public:
  virtual ~CEdicionEje() = default;

  virtual void MostrarTipo(int habilitar, const char* texto) = 0;
  virtual void MostrarPK(int habilitar, const char* texto) = 0;
  virtual void MostrarX(int habilitar, const char* texto) = 0;
  virtual void MostrarY(int habilitar, const char* texto) = 0;
  virtual void MostrarAzimut(int habilitar, const char* texto) = 0;
  virtual void MostrarRadio(int habilitar, const char* texto) = 0;
  virtual void MostrarParametro(int habilitar, const char* texto) = 0;
  virtual void MostrarLongitud(int habilitar, const char* texto) = 0;
  virtual void NuevoElemento(int indice) = 0;
  virtual void LimpiarCampos() = 0;
  virtual void MostrarElemento(int indice) = 0;
  virtual void MostrarError(const char* texto) = 0;
  virtual void ActualizarPantalla() = 0;
  // Yes/No question before a deletion; the screen asks the user.
  virtual bool Preguntar(const char* texto);

  static int TipoPorValores(const RegistroElementoEje& r);
  static const char* NombreTipo(int tipo);
  // Passes unless a clothoid after a straight has a length other than A^2/|R|.
  static int ComprobarClotoide(const RegistroElementoEje& previo, const RegistroElementoEje& r);

  void Asociar(CVectorBloques<RegistroElementoEje>* registros);
  void Seleccionar(int i);
  void GuardarActual();
  void CambiarPK(const char* texto);
  void CambiarX(const char* texto);
  void CambiarY(const char* texto);
  void CambiarAzimut(const char* texto);  // gons
  void CambiarParametro(const char* texto);
  void CambiarRadio(const char* texto);
  // ">" on the current record. 1 accepted (the caller moves on), 0 refused
  // after its message, the records unchanged.
  int AceptarElemento(const char* textoLongitud);
  void BorrarElemento();
  // Re-chains the records from k: with an edited record stored at k, or
  // (null) after deleting record k.
  void RecalcularDesde(int k, const RegistroElementoEje* editado);
  void AplicarMascara(int mascara);
  void SugerirSiguiente(RegistroElementoEje& nuevo);
  CElementoEje* CrearElemento(const RegistroElementoEje& r, double radioInicial);

  int Indice() const { return indice_; }
  void FijarIndice(int i) { indice_ = i; }
  const RegistroElementoEje& Actual() const { return actual_; }
  bool Modificado() const { return modificado_; }

 protected:
  bool modificado_ = false;
  CVectorBloques<RegistroElementoEje>* registros_ = nullptr;
  RegistroElementoEje actual_;
  int indice_ = 0;

 private:
  double RadioInicialDe(int i) const;
  void Encadenar(int r);
};
