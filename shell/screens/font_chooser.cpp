/*
 * Lets the user pick a font face and one of its characters, with a large preview. The face list
 * drives the rest: choosing a face refills the character list in that face and then redraws the
 * preview, which reads the face just stored. The public strings fuente and caracter carry the
 * state, from the caller's values to the accepted choice. The two fonts made here belong to the
 * dialog, which replaces them at each change and deletes them at the end.
 */
#include "shell/screens/font_chooser.h"

#include "platform/gdi/gdi.h"
#include "platform/ui/messages.h"
#include "shell/message_catalogue.h"

namespace {

// The list's rows are 16 pixels high: its characters are drawn to fit them
// whole; the preview shows the character large.
constexpr int kAltoLista = 14, kAltoMuestra = 90;

// Client rectangles as left, top, right, bottom. The font rectangle's height includes the
// dropped-down list, so it may overlap the characters below it.
struct Colocacion {
  RECT caracteres, fuentes, muestra;
};
// Pixels. The font list reaches a little further left than the characters
// so the longest family names show whole; on a landscape screen the
// characters end above the screen's foot.
constexpr Colocacion kVertical{{20, 60, 140, 240}, {14, 30, 140, 100}, {145, 75, 235, 170}};
constexpr Colocacion kApaisada{{30, 60, 180, 236}, {30, 30, 180, 200}, {200, 80, 300, 200}};

// Called once for each family; returning 1 keeps the enumeration going. The exact search, which
// ignores case, keeps a name from being listed twice.
int AnadirFamilia(const ENUMLOGFONT* elf, const TEXTMETRIC*, DWORD, LPARAM lParam) {
  auto* lista = reinterpret_cast<CComboBox*>(lParam);
  const char* nombre = elf->elfLogFont.lfFaceName;
  // Vertical-writing faces are listed under "@": no symbol font.
  if (nombre[0] != '@' && lista->FindStringExact(-1, nombre) < 0) lista->AddString(nombre);
  return 1;
}

HFONT FuenteNegrita(const std::string& cara, int alto) {
  return CreateFont(alto, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, cara.c_str());
}

}  // namespace

CDlgFuente::CDlgFuente(CWnd* padre) : CDlgBase(kPlantilla, padre) {}

CDlgFuente::~CDlgFuente() { BorrarFuentes(); }

// Runs from OnDestroy and again from the destructor; clearing both handles makes the second run do
// nothing.
void CDlgFuente::BorrarFuentes() {
  if (fuenteLista_) DeleteObject(fuenteLista_);
  if (fuenteMuestra_) DeleteObject(fuenteMuestra_);
  fuenteLista_ = fuenteMuestra_ = nullptr;
}

void CDlgFuente::OnDestroy() {
  CDlgBase::OnDestroy();
  // The controls go with the screen; their fonts with them.
  BorrarFuentes();
}

// The controls must exist before LlenarFuentes fills them, and the list must be full before the
// caller's face is looked up in it. FALSE tells the dialog manager that the focus is handled here.
BOOL CDlgFuente::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 10, 22));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  CrearControles();
  LlenarFuentes();
  const int i = fuentes_.FindStringExact(-1, fuente.c_str());
  // FindStringExact ignores case; the caller's face must match as written.
  const bool hallada = i >= 0 && fuentes_.GetLBText(i) == fuente;
  fuentes_.SetCurSel(hallada ? i : 0);
  LlenarCaracteres(fuentes_.GetLBText(hallada ? i : 0));
  MostrarMuestra(hallada ? caracter : "A");
  // After the base screen's own focus request, which is posted too.
  PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(caracteres_.m_hWnd), 1);
  return FALSE;
}

void CDlgFuente::CrearControles() {
  const Colocacion& c = anchoPantalla_ < altoPantalla_ ? kVertical : kApaisada;
  caracteres_.Create(WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT |
                                          LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER,
                     c.caracteres, this, kIdCaracteres);
  caracteres_.InsertColumn(0, "", LVCFMT_CENTER, c.caracteres.right - c.caracteres.left - 20);
  fuentes_.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, c.fuentes, this, kIdFuentes);
  muestra_.Create(WC_STATIC, "", WS_CHILD | WS_VISIBLE | SS_CENTER, c.muestra, this, kIdMuestra);
  // The font list keeps the screen's own font; the other two get theirs.
  fuentes_.SendMessage(WM_SETFONT, ::SendMessage(m_hWnd, WM_GETFONT, 0, 0), FALSE);
}

void CDlgFuente::LlenarFuentes() {
  fuentes_.ResetContent();
  HDC dc = ::GetDC(m_hWnd);
  EnumFontFamilies(dc, nullptr, AnadirFamilia, reinterpret_cast<LPARAM>(&fuentes_));
  ::ReleaseDC(m_hWnd, dc);
  // Without CBS_SORT, AddString appends, so this entry comes after every family. It also leaves
  // the list with an entry to select when no family was found.
  fuentes_.AddString(ObtenerMensaje(0, 6, 144));
}

// Compares with the same catalogue text that LlenarFuentes put in the list, so both must use one
// message.
bool CDlgFuente::SinFuente() const { return fuente == ObtenerMensaje(0, 6, 144); }

void CDlgFuente::LlenarCaracteres(const std::string& cara) {
  fuente = cara;
  caracteres_.DeleteAllItems();
  // The old list font stays alive here because the control still refers to it.
  if (SinFuente()) return;
  // Row and character code differ by kPrimerCaracter: codes 65 to 118 fill rows 0 to 53.
  for (int c = kPrimerCaracter; c <= kUltimoCaracter; ++c) {
    const char texto[2] = {static_cast<char>(c), '\0'};
    caracteres_.InsertItem(c - kPrimerCaracter, texto);
  }
  HFONT nueva = FuenteNegrita(cara, kAltoLista);
  // The control does not own its font. It gets the new one before the old one is deleted, so it
  // never holds a dead handle.
  caracteres_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(nueva), TRUE);
  if (fuenteLista_) DeleteObject(fuenteLista_);
  fuenteLista_ = nueva;
  int elegido = 0;
  // Anything but one character within the range selects row 0. An "a", code 97, gives row 97 - 65
  // = 32. The unsigned casts keep codes above 127 from turning negative.
  if (caracter.size() == 1 && static_cast<unsigned char>(caracter[0]) >= kPrimerCaracter &&
      static_cast<unsigned char>(caracter[0]) <= kUltimoCaracter)
    elegido = static_cast<unsigned char>(caracter[0]) - kPrimerCaracter;
  caracteres_.SetItemState(elegido, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  caracteres_.EnsureVisible(elegido, FALSE);
}

void CDlgFuente::MostrarMuestra(const std::string& texto) {
  if (SinFuente()) {
    muestra_.SetWindowText("");
    return;
  }
  HFONT nueva = FuenteNegrita(fuente, kAltoMuestra);
  muestra_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(nueva), TRUE);
  if (fuenteMuestra_) DeleteObject(fuenteMuestra_);
  fuenteMuestra_ = nueva;
  muestra_.SetWindowText(texto.c_str());
}

BOOL CDlgFuente::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdFuentes && HIWORD(wParam) == CBN_SELCHANGE) {
    const int i = fuentes_.GetCurSel();
    if (i >= 0) {
      // Stores the new face in fuente, which MostrarMuestra then uses, so this call comes first.
      LlenarCaracteres(fuentes_.GetLBText(i));
      MostrarMuestra(caracter.empty() ? "A" : caracter);
    }
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

BOOL CDlgFuente::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
  if (nm && nm->idFrom == static_cast<UINT_PTR>(kIdCaracteres) && nm->code == NM_CLICK) {
    const int fila = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem;
    // A click beside the rows reports item -1 and leaves the choice alone.
    if (!SinFuente() && fila >= 0 && fila <= kUltimoCaracter - kPrimerCaracter) {
      caracter = std::string(1, static_cast<char>(kPrimerCaracter + fila));
      MostrarMuestra(caracter);
    }
    return TRUE;
  }
  return CDlgBase::OnNotify(wParam, lParam, result);
}

void CDlgFuente::OnOK() {
  // Choosing no font must not hand back a character left from an earlier face.
  if (SinFuente()) caracter.clear();
  CDlgBase::OnOK();
}

// Works on copies held by the dialog, so a cancelled run leaves the caller's strings untouched.
bool ElegirFuenteSimbolo(std::string& fuente, std::string& caracter, CWnd* padre) {
  CDlgFuente dlg(padre);
  dlg.fuente = fuente;
  dlg.caracter = caracter;
  if (dlg.DoModal() != IDOK) return false;
  fuente = dlg.fuente;
  caracter = dlg.caracter;
  return true;
}
