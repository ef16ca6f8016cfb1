/*
 * Opens the offset-point constructions and gives them their common behaviour. The chooser finds
 * the points file, connects the rangefinder and passes both on to the modal construction picked.
 * CDlgPuntoDesplazado handles the clicks by looking them up in the tables its subclasses return
 * from Conocidos and Medidas, and leaves the geometry to their Grabar. That in turn uses
 * LeerNumero, Leer and Almacenar, in this order, so the file is written once the entries have been
 * checked.
 */
#include "survey/offset_point_dialogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gnss/coordinate_entry.h"
#include "gnss/geographic_entry.h"
#include "gnss/rover_setup.h"
#include "gnss/sounder_binding.h"
#include "project/code_library.h"
#include "shell/settings_record.h"
#include "project/data_files.h"
#include "project/job_file.h"
#include "project/point_table.h"
#include "project/data_records.h"
#include "project/typed_access.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

CDlgPuntosDesplazados::CDlgPuntosDesplazados(CWnd* padre) : CDlgBase(kPlantilla, padre) { AnadirBotonCancelar(); }

BOOL CDlgPuntosDesplazados::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 7, 98));
  CDlgBase::OnInitDialog();
  // Without a points file the dialog ends before the rangefinder is connected. EndDialog does not
  // pass through OnCancel, so no disconnection is made either.
  if (!ObtenerFicheroPuntos(ruta_)) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  distanciometro_ = ConectarDistanciometro();
  FijarTextoControl(this, kIdAcimutDistancia, ObtenerMensaje(1, 7, 69));
  FijarTextoControl(this, kIdPuntoEnLinea, ObtenerMensaje(1, 1, 94));
  FijarTextoControl(this, kIdDistanciasPuntos, ObtenerMensaje(1, 7, 78));
  return TRUE;
}

// The constructions are modal and borrow the rangefinder, so it stays connected until the chooser
// itself is closed.
BOOL CDlgPuntosDesplazados::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdAcimutDistancia: {
        CDlgAzimutDistancia dlg(this, ruta_, distanciometro_);
        dlg.DoModal();
        return TRUE;
      }
      case kIdDistanciasPuntos: {
        CDlgDistanciasPuntos dlg(this, ruta_, distanciometro_);
        dlg.DoModal();
        return TRUE;
      }
      case kIdPuntoEnLinea: {
        CDlgPuntoEnLinea dlg(this, ruta_, distanciometro_);
        dlg.DoModal();
        return TRUE;
      }
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// Accepting and cancelling both release the rangefinder before the window goes; another way of
// closing the chooser would have to do the same.
void CDlgPuntosDesplazados::OnOK() {
  DesconectarDistanciometro();
  CDlgBase::OnOK();
}

void CDlgPuntosDesplazados::OnCancel() {
  DesconectarDistanciometro();
  CDlgBase::OnCancel();
}

CDlgPuntoDesplazado::CDlgPuntoDesplazado(int plantilla, CWnd* padre, const char* ruta, int distanciometro,
                                         int grupoTitulo, int indiceTitulo)
    : CDlgBase(plantilla, padre),
      distanciometro_(distanciometro),
      grupoTitulo_(grupoTitulo),
      indiceTitulo_(indiceTitulo) {
  // A null path becomes an empty one, which Preparar treats as having no points file.
  std::snprintf(ruta_, sizeof ruta_, "%s", ruta ? ruta : "");
  AnadirBotonAceptar();
  AnadirBotonCancelar();
}

BOOL CDlgPuntoDesplazado::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, grupoTitulo_, indiceTitulo_));
  CDlgBase::OnInitDialog();
  grabar_.SubclassDlgItem(kIdGrabar, this);
  grabar_.LoadBitmaps(473, 474, 479, 0);
  tabla_.SubclassDlgItem(kIdTabla, this);
  tabla_.LoadBitmaps(490, 491, 492, 0);
  FijarTextoControl(this, 1810, ObtenerMensaje(1, 3, 70));
  FijarTextoControl(this, 1642, ObtenerMensaje(1, 2, 61));
  int n = 0;
  const Medida* m = Medidas(n);
  // The measure buttons work only with a rangefinder connected; distances can still be typed. The
  // button ids returned by Medidas must exist in the subclass's template, since the control is
  // used without a null test.
  for (int i = 0; i < n; ++i) GetDlgItem(m[i].boton)->EnableWindow(distanciometro_ ? TRUE : FALSE);
  Preparar();
  return TRUE;
}

// Fills the code list and the first free number. Only the missing points file ends the dialog:
// without a code file the list stays empty, and one that cannot be read gives a message and the
// work goes on.
void CDlgPuntoDesplazado::Preparar() {
  if (!ruta_[0]) {
    MensajeAviso(ObtenerMensaje(1, 7, 75));
    EndDialog(IDCANCEL);
    return;
  }
  char codigos[kLongitudRutaProyecto];
  if (ObtenerFicheroCodigos(codigos)) {
    ListaCodigos lista;
    int numero = 0;
    if (LeerFicheroCodigos(numero, lista, codigos)) {
      for (int i = 0; i < numero; ++i)
        SendDlgItemMessage(kIdCodigo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lista.Elemento(i).Nombre));
    } else {
      MensajeError(ObtenerMensaje(1, 7, 76));
    }
  }
  NumeroSiguiente();
}

void CDlgPuntoDesplazado::NumeroSiguiente() {
  RegistroPunto r;
  NuevoPunto(r, ruta_);
  FijarTextoControl(this, kIdNumero, r.Nombre);
}

// The fixed buttons are tried first, then the pick buttons of the known points, then the measure
// buttons. A new construction needs just its two tables, with ids that do not collide with
// kIdGrabar or kIdTabla.
BOOL CDlgPuntoDesplazado::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    const int id = LOWORD(wParam);
    if (id == kIdGrabar) return Grabar(), TRUE;
    if (id == kIdTabla) return MostrarTabla(), TRUE;
    int n = 0;
    Conocido* c = Conocidos(n);
    for (int i = 0; i < n; ++i)
      if (c[i].boton == id) return Elegir(c[i]), TRUE;
    const Medida* m = Medidas(n);
    for (int i = 0; i < n; ++i) {
      if (m[i].boton != id) continue;
      double d = 0.0;
      // A failed measurement leaves the field as it was; the click still counts as handled.
      if (distanciometro_ && MedirDistancia(&d)) {
        char t[64];
        // Millimetre text, so 12.3456 is written as 12.346; Leer later takes the rounded value
        // from the field.
        std::snprintf(t, sizeof t, "%0.3lf", d);
        FijarTextoControl(this, m[i].campo, t);
      }
      return TRUE;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// Cancelling keeps the point picked before. The choice also outlasts a store, so several points
// can be built from the same known points.
void CDlgPuntoDesplazado::Elegir(Conocido& c) {
  EntradaCoordenadas e;
  e.titulo = ObtenerMensaje(1, grupoTitulo_, indiceTitulo_);
  if (PedirCoordenadas(e) != IDOK) return;
  c.punto = PuntoXYZ(e.x, e.y, e.z);
  c.fijado = true;
  // A point entered without a name is labelled with its source instead.
  FijarTextoControl(this, c.etiqueta, e.nombre[0] ? e.nombre : e.fuente);
}

void CDlgPuntoDesplazado::MostrarTabla() {
  if (ContarRegistrosFichero(ruta_) < 1) {
    char texto[512];
    // The catalogue text is the format itself, so it has to take exactly one string, the path.
    std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 7, 77), ruta_);
    MensajeInformacion(texto);
  } else {
    CTablaPuntos t(ruta_);
    t.Mostrar(0);
    t.Grabar();
  }
  // The table may have changed the file, so the number proposed is worked out again.
  NumeroSiguiente();
}

// atof yields 0 for an empty or non-numeric field and reads "12abc" as 12, so the callers validate
// the field first.
double CDlgPuntoDesplazado::Leer(int id) {
  char t[300] = "";
  GetDlgItemText(id, t, sizeof t);
  return std::atof(t);
}

bool CDlgPuntoDesplazado::LeerNumero(char* nombre, int longitud) {
  // One character less than the buffer, which leaves room for the terminating zero.
  if (!ValidarControl(this, kIdNumero, kCampoNombre, 1, longitud - 1)) return false;
  GetDlgItemText(kIdNumero, nombre, longitud);
  // A blank or tab would split the point's line when it is read back.
  NombrePuntoSeguro(nombre);
  return true;
}

// Writes the point with the code as it stands in the field. If the insertion fails it returns
// false with the number unchanged, and the callers keep their entries.
bool CDlgPuntoDesplazado::Almacenar(const char* nombre, const PuntoXYZ& p, int grupo, int indice) {
  RegistroPunto r;
  std::snprintf(r.Nombre, sizeof r.Nombre, "%s", nombre);
  GetDlgItemText(kIdCodigo, r.Codigo, sizeof r.Codigo);
  r.Atributo[0] = '\0';
  r.X = p.x, r.Y = p.y, r.Z = p.z;
  if (!InsertarPuntoOrdenado(ruta_, r, &gConfiguracion)) return false;
  MensajeInformacion(ObtenerMensaje(1, grupo, indice));
  char siguiente[kLongitudNombrePunto];
  // The next number follows from the name just stored, not from the file as in NumeroSiguiente, so
  // a series begun by hand goes on from there.
  SiguienteNombrePunto(siguiente, r.Nombre);
  FijarTextoControl(this, kIdNumero, siguiente);
  return true;
}
