#pragma once
// The offset-point chooser, which holds the rangefinder while it is open,
// and its three constructions; each stores its point in the job at once.
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"
#include "shell/geometry/punto3d.h"

class CDlgPuntosDesplazados : public CDlgBase {
 public:
  static constexpr int kPlantilla = 467;
  static constexpr int kIdAcimutDistancia = 1954, kIdPuntoEnLinea = 1955, kIdDistanciasPuntos = 1956;

  explicit CDlgPuntosDesplazados(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  char ruta_[256] = "";
  int distanciometro_ = 0;
};

// What the three constructions share: the point file, the number and code
// of the point to store, the measure, pick and table buttons.
class CDlgPuntoDesplazado : public CDlgBase {
 public:
  static constexpr int kIdNumero = 1031, kIdCodigo = 1370, kIdGrabar = 1196, kIdTabla = 1499;

  CDlgPuntoDesplazado(int plantilla, CWnd* padre, const char* ruta, int distanciometro, int grupoTitulo,
                      int indiceTitulo);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  struct Conocido {
    int boton, etiqueta;
    PuntoXYZ punto;
    bool fijado = false;
  };
  struct Medida {
    int boton, campo;
  };
  virtual Conocido* Conocidos(int& n) = 0;
  virtual const Medida* Medidas(int& n) const = 0;
  // Checks, computes and stores; the fields stay on any failure.
  virtual void Grabar() = 0;

  // The number field as a name the file can hold; false after its box.
  bool LeerNumero(char* nombre, int longitud);
  // Inserts the point; on success says so with the message given and moves
  // the number on.
  bool Almacenar(const char* nombre, const PuntoXYZ& p, int grupo, int indice);
  double Leer(int id);

  char ruta_[256] = "";
  int distanciometro_ = 0;

 private:
  void Preparar();
  void MostrarTabla();
  void NumeroSiguiente();
  void Elegir(Conocido& c);

  int grupoTitulo_, indiceTitulo_;
  CBotonBitmap grabar_, tabla_;
};

class CDlgAzimutDistancia : public CDlgPuntoDesplazado {
 public:
  static constexpr int kPlantilla = 449;
  static constexpr int kIdReferencia = 1528, kIdEtiquetaReferencia = 1930;
  static constexpr int kIdDistancia = 1103, kIdMedir = 1104, kIdAcimut = 1149, kIdDesnivel = 1105;

  CDlgAzimutDistancia(CWnd* padre, const char* ruta, int distanciometro);
  BOOL OnInitDialog() override;

 private:
  Conocido* Conocidos(int& n) override { return n = 1, conocidos_; }
  const Medida* Medidas(int& n) const override;
  void Grabar() override;
  Conocido conocidos_[1] = {{kIdReferencia, kIdEtiquetaReferencia, {}}};
};

class CDlgDistanciasPuntos : public CDlgPuntoDesplazado {
 public:
  static constexpr int kPlantilla = 466;
  static constexpr int kIdP1 = 1528, kIdP2 = 1529, kIdP3 = 1538;
  static constexpr int kIdEtiquetaP1 = 1496, kIdEtiquetaP2 = 1257, kIdEtiquetaP3 = 1501;
  static constexpr int kIdD1 = 1530, kIdMedirD1 = 1531, kIdD2 = 1532, kIdMedirD2 = 1533;
  static constexpr int kIdD3 = 1536, kIdMedirD3 = 1537, kIdIzquierda = 1534, kIdDerecha = 1535;

  CDlgDistanciasPuntos(CWnd* padre, const char* ruta, int distanciometro);
  BOOL OnInitDialog() override;

 private:
  Conocido* Conocidos(int& n) override { return n = 3, conocidos_; }
  const Medida* Medidas(int& n) const override;
  void Grabar() override;
  Conocido conocidos_[3] = {{kIdP1, kIdEtiquetaP1, {}}, {kIdP2, kIdEtiquetaP2, {}}, {kIdP3, kIdEtiquetaP3, {}}};
};

class CDlgPuntoEnLinea : public CDlgPuntoDesplazado {
 public:
  static constexpr int kPlantilla = 465;
  static constexpr int kIdP1 = 1528, kIdP2 = 1529, kIdEtiquetaP1 = 1496, kIdEtiquetaP2 = 1257;
  static constexpr int kIdDistancia = 1103, kIdMedir = 1104, kIdDesnivel = 1105;

  CDlgPuntoEnLinea(CWnd* padre, const char* ruta, int distanciometro);
  BOOL OnInitDialog() override;

 private:
  Conocido* Conocidos(int& n) override { return n = 2, conocidos_; }
  const Medida* Medidas(int& n) const override;
  void Grabar() override;
  Conocido conocidos_[2] = {{kIdP1, kIdEtiquetaP1, {}}, {kIdP2, kIdEtiquetaP2, {}}};
};
