#pragma once
// The control in which the surveyor types or picks the codes of the next
// point: the library's codes (recently used first), an optional "+" that
// appends one more through the code picker, and an optional list of
// suffix choices that begin, continue, end or close a line. Its operations
// may be called from any thread: they run on the UI thread.
#include <memory>
#include <string>
#include <utility>

#include "project/code_library.h"
#include "shell/block_vector.h"
#include "platform/ui/wnd.h"

class CComboSufCodigos;

// The suffix choices, in list order.
enum EleccionSufijo : int { kSufijoNinguno = 0, kSufijoInicio, kSufijoContinuar, kSufijoFin, kSufijoCierre };
const char* TextoEleccionSufijo(int eleccion);

class CComboSufijos : public CComboBox {
 public:
  static constexpr int kId = 1001;
  explicit CComboSufijos(CComboSufCodigos* control) : control_(control) {}
  // The kinds (1 line, 0 other) of the codes appended with the button.
  CVectorBloques<int> tipos{128};
  bool conBoton = false;
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  UINT OnGetDlgCode() override { return DLGC_WANTALLKEYS; }

 private:
  CComboSufCodigos* control_;
};

class CComboCodigos : public CComboBox {
 public:
  static constexpr int kId = 1003;
  explicit CComboCodigos(CComboSufCodigos* control) : control_(control) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  UINT OnGetDlgCode() override { return DLGC_WANTALLKEYS; }

 private:
  CComboSufCodigos* control_;
};

class CBotonAnadirCodigo : public CButton {
 public:
  static constexpr int kId = 1002;
  explicit CBotonAnadirCodigo(CComboSufCodigos* control) : control_(control) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  CComboSufCodigos* control_;
};

class CComboSufCodigos {
 public:
  // Modes the screens use: 1 point codes, 4 point and line codes, 8 the
  // longitudinal profile.
  static constexpr int kModoPuntos = 1, kModoTodos = 4, kModoLongitudinal = 8;
  // The longest code text a point stores.
  static constexpr std::size_t kLongitudMaxima = 255;

  // The rectangle (parent's client pixels) is the code list's; the button
  // and the suffix list follow on its right.
  CComboSufCodigos(CWnd* padre, int izquierda, int arriba, int derecha, int abajo, int modo, bool conBoton,
                   bool conSufijos, const char* texto);
  ~CComboSufCodigos();
  CComboSufCodigos(const CComboSufCodigos&) = delete;
  CComboSufCodigos& operator=(const CComboSufCodigos&) = delete;

  void RellenarCodigos(const char* texto);
  // When a point is stored: checks every code, adds the new ones to the
  // library when ChekCodigo allows, and leaves the next point's code in
  // texto. 0 (nothing added or written) after the box of a refused code.
  int FijarCodigos(std::string& texto);
  void FijarCodigoSufijo(const char* codigos, std::string& texto);
  void FijarUltimoCodigo(bool conInicio);
  // The codes as the point stores them; false (and a beep) when they would
  // not fit a point's code field, salida left alone.
  bool LeerCodigos(std::string& salida);
  void SeleccionarCodigo(const char* texto);
  void FijarTexto(const char* texto);
  std::string Texto();
  int EsLinea();
  void SeleccionarTipoSufijo(bool linea);
  void SeleccionarSufijoInicio();
  void Ocultar();
  void Mostrar();
  void Deshabilitar();
  void Habilitar();

  int tipoForzado = -1;  // when set, EsLinea gives it
  int Modo() const { return modo_; }
  const ListaCodigos& CodigosMostrados() const { return mostrados_; }
  const ListaCodigos& CodigosBiblioteca() const { return biblioteca_; }
  CComboSufijos* Sufijos() { return sufijos_.get(); }

  // Reactions of the children.
  void CodigoElegido();
  void CodigoEscrito();
  void SufijoElegido();
  void AnadirCodigo();

 private:
  void RellenarSufijos(const char* codigo);
  void LlenarSufijos(std::initializer_list<int> elecciones, int elegida);
  void AnchoDesplegado(CComboBox& lista);
  int ComprobarTipoCodigo(const char* codigo, int tipo);
  int EleccionActual();

  CWnd* padre_;
  int modo_;
  std::unique_ptr<CComboSufijos> sufijos_;
  std::unique_ptr<CBotonAnadirCodigo> boton_;
  std::unique_ptr<CComboCodigos> codigos_;
  ListaCodigos mostrados_{128};
  ListaCodigos biblioteca_{128};
  char rutaBiblioteca_[256] = {};
  std::string textoInicial_;
};
