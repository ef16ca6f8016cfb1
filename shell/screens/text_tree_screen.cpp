/*
 * Reads a TAB-separated file line by line and hangs each accepted line under a single root item of
 * a tree. The path must be set before the dialog starts, since OnInitDialog sizes the tree and
 * fills it at once. Lines that do not fit are passed over without a message.
 */
#include "shell/screens/text_tree_screen.h"

#include <cstdio>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "shell/message_catalogue.h"

namespace {

constexpr const char* kSeparador = "   ";

// Fields between TABs; runs of TABs count as one, as the recording file's
// reader always took them.
std::vector<std::string> Campos(const std::string& linea) {
  std::vector<std::string> campos;
  std::string actual;
  for (char c : linea) {
    if (c == '\t' || c == '\n' || c == '\r') {
      if (!actual.empty()) campos.push_back(actual);
      actual.clear();
    } else {
      actual += c;
    }
  }
  if (!actual.empty()) campos.push_back(actual);
  return campos;
}

// One whole line without its end; false at the end of the file.
bool LeerLinea(FILE* f, std::string& linea) {
  linea.clear();
  // An int, so that EOF stays distinct from the byte 0xFF.
  int c;
  bool algo = false;
  while ((c = std::fgetc(f)) != EOF) {
    algo = true;
    if (c == '\n') break;
    linea += static_cast<char>(c);
  }
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  // True for a blank line too, so blank lines do not end the reading loop.
  return algo;
}

}  // namespace

CDlgArbolTexto::CDlgArbolTexto(CWnd* padre) : CDlgBase(kPlantilla, padre) {}

void CDlgArbolTexto::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdArbol, arbol_);
}

BOOL CDlgArbolTexto::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 1, 11));
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  AjustarArbol();
  LlenarArbol();
  return TRUE;
}

// The tree takes the screen below the title bar, in either orientation.
void CDlgArbolTexto::AjustarArbol() {
  HWND arbol = ::GetDlgItem(m_hWnd, kIdArbol);
  if (!arbol) return;
  RECT cliente{};
  ::GetClientRect(m_hWnd, &cliente);
  // The left margin also serves at the right and at the foot.
  const RECT margen = DialogUnitsToPixels(9, 2, 15, 0, 0);
  ::MoveWindow(arbol, margen.left, margen.top, cliente.right - 2 * margen.left,
               cliente.bottom - margen.top - margen.left, FALSE);
}

// "P1", TAB, "?" is accepted with two fields. Otherwise five are needed: "P1" with 1, 2, 3 and 4
// passes, "P1" with 1 and 2 is skipped. Fields after the fifth are ignored.
bool CDlgArbolTexto::TextoLinea(const std::string& linea, std::string& texto) {
  const std::vector<std::string> campos = Campos(linea);
  if (campos.size() < 2) return false;
  texto = campos[0] + kSeparador + campos[1];
  if (plat::EqualsNoCase(campos[1], "?")) return true;
  if (campos.size() < 5) return false;
  for (std::size_t i = 2; i < 5; ++i) texto += kSeparador + campos[i];
  return true;
}

void CDlgArbolTexto::LlenarArbol() {
  CWaitCursor espera;
  // Lets the tree be filled again without doubling its items.
  arbol_.DeleteAllItems();
  HTREEITEM raiz = arbol_.InsertItem("\\");
  if (FILE* f = plat::FOpen(ruta_, "rb")) {
    std::string linea, texto;
    while (LeerLinea(f, linea))
      if (TextoLinea(linea, texto)) arbol_.InsertItem(texto.c_str(), raiz);
    std::fclose(f);
  }
  // Expanded last, since a root without children has nothing to open.
  arbol_.Expand(raiz, TVE_EXPAND);
}
