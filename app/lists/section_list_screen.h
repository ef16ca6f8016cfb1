#pragma once
// The job's cross-section files as a tree by folder. Its menu adds a file
// (which becomes the current one), opens the selected one as a table and
// removes it from the job (the file stays). Opened to pick a file, OK
// returns the selected entry and there is no menu. The section commands of
// the main menu run on a screen that is never shown.
#include <functional>
#include <string>

#include "app/lists/file_list_tree.h"

// The simple road-section generator: run modally, 1 on OK with the path of
// the file it wrote in ruta (256 characters, empty when none). Until it is
// installed the command says the screen is not there yet.
using GeneradorSeccionSencilla = std::function<int(char* ruta, CWnd* padre)>;
void FijarGeneradorSeccionSencilla(GeneradorSeccionSencilla generador);

// Shows a section file as a table and writes back what the user accepted.
void AbrirTablaTransversales(const char* ruta);

class CDlgArbolCarpetas : public CDlgListaFicheros {
 public:
  static constexpr std::size_t kLongitudRuta = 256;

  explicit CDlgArbolCarpetas(CWnd* padre = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // Set before the screen runs: OK returns the selected entry.
  bool m_seleccion = false;
  char m_rutaSeleccionada[kLongitudRuta] = {};

  void AnadirTransversalLista();
  void AbrirTransversalSeleccionada();
  void QuitarTransversalLista();

  void NuevoFicheroModificados();
  void ImportarFicheroModificados();
  void BorrarFicheroModificados();
  void GenerarSeccionSencilla();

 private:
  static void MostrarMenu(void* dlg, int);
  static void Opcion(void* dlg, int opcion);
  // Where a file stands in the job's list: 1 listed, 0 room for it, -1
  // (after the warning) the list is full or cannot be read.
  int LugarEnLista(const std::string& ruta);
  // Adds a file that is not listed; false when the job file is not written.
  bool AnadirALista(const std::string& ruta);
  // Open in the table and made current.
  void HacerActual(const std::string& ruta);
};
