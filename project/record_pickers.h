#pragma once
// Picking one base or one point of a file: the list of names with the
// chosen record's coordinates, and "..." to take another file.
#include "project/data_records.h"
#include "shell/block_vector.h"
#include "shell/framework/dlg_base.h"

// What the base and point pickers share; R is RegistroBase or RegistroPunto.
template <class R>
class CDlgSeleccionRegistro : public CDlgBase {
 public:
  static constexpr int kIdOtro = 1919, kIdNombreFichero = 1920, kIdLista = 1395;
  static constexpr int kIdX = 1077, kIdY = 1078, kIdZ = 1079;
  static constexpr int kIdTituloX = 1614, kIdTituloY = 1615, kIdTituloZ = 1616, kIdCancelar = 1024;

  // A copy of the record chosen (empty name: none).
  R elegido{};
  const CVectorBloques<R>& Registros() const { return registros_; }
  const char* Ruta() const { return ruta_; }
  const char* NombreFichero() const { return nombre_; }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 protected:
  CDlgSeleccionRegistro(int plantilla, CWnd* padre, int componente, int errorLectura, int sinEleccion,
                        const char* carpeta);
  // The job's file of the kind into the list; no file leaves it empty with
  // the name "?". 0 after the read error box (nothing changed then).
  int CargarDelProyecto();
  // Reads the file into a new list: only a good read replaces path, name,
  // list and choice. 0 after the error box.
  int Cargar(const char* ruta);
  void Iniciar(bool conOtro);
  void Rellenar();

  CVectorBloques<R> registros_{128};
  char ruta_[260] = {};
  char nombre_[260] = {};
  CListBox lista_;

 private:
  void Otro();
  void Elegir(int i);

  int componente_, errorLectura_, sinEleccion_;
  const char* carpeta_;
};

class CDlgSeleccionBase : public CDlgSeleccionRegistro<RegistroBase> {
 public:
  static constexpr int kPlantilla = 444;
  // otroFichero: "..." may take another base file.
  CDlgSeleccionBase(CWnd* padre, bool otroFichero);
  int CargarBases();
  BOOL OnInitDialog() override;

 private:
  bool otroFichero_;
};

class CDlgSeleccionPunto : public CDlgSeleccionRegistro<RegistroPunto> {
 public:
  static constexpr int kPlantilla = 446;
  explicit CDlgSeleccionPunto(CWnd* padre);
  // The caller's points stand for the job's file when it has one.
  const CVectorBloques<RegistroPunto>* puntosDados = nullptr;
  bool ficheroFijo = false;  // hides "..."
  int CargarPuntos();
  BOOL OnInitDialog() override;
};
