#include "road/edicion_eje.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/text.h"
#include "road/elementos/elemento_clotoide.h"
#include "shell/alignment_settings.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

std::string Texto(const char* formato, double v) {
  char t[64];
  std::snprintf(t, sizeof t, formato, v);
  return t;
}

bool Distinto(const char* texto, const char* formato, double valor) {
  return texto == nullptr || Texto(formato, valor) != texto;
}

// A field with no text counts as changed to 0, as the length field does.
double Valor(const char* texto) { return texto != nullptr ? std::atof(texto) : 0.0; }

constexpr const char* kParametroInvalido = "ERROR: Par\xE1metro del eje inv\xE1lido";

}  // namespace

CEjeHorizontal::CEjeHorizontal() : CVectorBloques<RegistroElementoEje>(128) {
  norma.velocidad = VelocidadEje();
  CParametroTexto fichero(kSubclaveEje, kValorFicheroNorma, kFicheroNormaPorDefecto);
  plat::CopyBounded(norma.fichero, sizeof norma.fichero, fichero.Texto());
}

double CEjeHorizontal::RadioInicial(int i) {
  if (i <= 0 || i >= Numero()) return 0.0;
  const RegistroElementoEje& r = Elemento(i);
  const double previo = Elemento(i - 1).Radio;
  if (r.Tipo == kEjeClotoide && r.Radio * previo < 0) return 0.0;
  return previo;
}

bool CEdicionEje::Preguntar(const char* texto) { return PreguntaSiNo(texto); }

int CEdicionEje::TipoPorValores(const RegistroElementoEje& r) {
  if (r.Parametro != 0.0) return kEjeClotoide;
  if (r.Radio != 0.0) return kEjeArco;
  return kEjeRecta;
}

const char* CEdicionEje::NombreTipo(int tipo) {
  switch (tipo) {
    case kEjeRecta: return ObtenerMensaje(0, 9, 72);
    case kEjeArco: return ObtenerMensaje(0, 9, 73);
    case kEjeClotoide: return ObtenerMensaje(0, 9, 74);
    default: return "???";
  }
}

int CEdicionEje::ComprobarClotoide(const RegistroElementoEje& previo, const RegistroElementoEje& r) {
  if (previo.Tipo != kEjeRecta || r.Parametro == 0.0 || r.Radio == 0.0) return 1;
  return std::fabs(r.Parametro * r.Parametro / std::fabs(r.Radio) - r.Longitud) < 0.001 ? 1 : 0;
}

void CEdicionEje::Asociar(CVectorBloques<RegistroElementoEje>* registros) {
  registros_ = registros;
  if (registros_ != nullptr && registros_->Numero() == 0) {
    registros_->Anadir(RegistroElementoEje());
    actual_ = RegistroElementoEje();
    indice_ = 0;
    LimpiarCampos();
  }
}

void CEdicionEje::Seleccionar(int i) {
  modificado_ = false;
  if (i < 0 || registros_ == nullptr || i >= registros_->Numero()) return;
  actual_ = (*registros_)[i];
  indice_ = i;
  MostrarElemento(i);
}

void CEdicionEje::GuardarActual() {
  if (registros_ == nullptr) return;
  const int n = registros_->Numero();
  if (n == 0 || indice_ >= n - 1)
    registros_->Anadir(actual_);
  else
    (*registros_)[indice_] = actual_;
  LimpiarCampos();
  Seleccionar(registros_->Numero() - 1);
}

void CEdicionEje::CambiarPK(const char* texto) {
  if (Distinto(texto, "%0.3lf", actual_.PK)) {
    actual_.PK = Valor(texto);
    modificado_ = true;
  }
  MostrarX(1, Texto("%0.3lf", actual_.X).c_str());
}

void CEdicionEje::CambiarX(const char* texto) {
  if (Distinto(texto, "%0.3lf", actual_.X)) {
    actual_.X = Valor(texto);
    modificado_ = true;
  }
  MostrarY(1, Texto("%0.3lf", actual_.Y).c_str());
}

void CEdicionEje::CambiarY(const char* texto) {
  if (Distinto(texto, "%0.3lf", actual_.Y)) {
    actual_.Y = Valor(texto);
    modificado_ = true;
  }
  MostrarAzimut(1, Texto("%0.6lf", actual_.Acimut).c_str());
}

void CEdicionEje::CambiarAzimut(const char* texto) {
  if (Distinto(texto, "%0.6lf", actual_.Acimut)) {
    const double a = Valor(texto);
    if (!(a >= 0.0 && a < 400.0)) {
      MostrarError(ObtenerMensaje(0, 9, 65));
      return;
    }
    actual_.Acimut = a;
    modificado_ = true;
  }
  MostrarParametro(1, Texto("%0.3lf", actual_.Parametro).c_str());
}

void CEdicionEje::CambiarParametro(const char* texto) {
  if (Distinto(texto, "%0.3lf", actual_.Parametro)) {
    const double A = Valor(texto);
    if (A < 0) {
      MostrarError(kParametroInvalido);
      MostrarError(ObtenerMensaje(0, 9, 66));
      return;
    }
    actual_.Parametro = A;
    modificado_ = true;
    if (A > 0 && actual_.Radio != 0.0) {
      actual_.Longitud = std::fabs(A * A / actual_.Radio);
      MostrarLongitud(1, Texto("%0.3lf", actual_.Longitud).c_str());
    }
  }
  MostrarRadio(1, Texto("%0.3lf", actual_.Radio).c_str());
}

void CEdicionEje::CambiarRadio(const char* texto) {
  const double A = actual_.Parametro;
  const double rPrevio = (indice_ > 0 && registros_ != nullptr) ? (*registros_)[indice_ - 1].Radio : 0.0;
  if (Distinto(texto, "%0.3lf", actual_.Radio)) {
    const double R = Valor(texto);
    if (A > 0) {
      if (R != 0.0)
        actual_.Longitud = std::fabs(A * A / R);
      else if (indice_ > 0 && rPrevio != 0.0)
        actual_.Longitud = std::fabs(A * A / rPrevio);
    }
    actual_.Radio = R;
    modificado_ = true;
  }
  if (A != 0.0 && actual_.Radio == 0.0) {
    // A clothoid that ends on a straight leaves an arc.
    if (indice_ < 1 || registros_ == nullptr || (*registros_)[indice_ - 1].Tipo != kEjeArco) {
      MostrarError(ObtenerMensaje(0, 9, 67));
      return;
    }
    if (rPrevio != 0.0) actual_.Longitud = std::fabs(A * A / rPrevio);
    modificado_ = true;
  }
  MostrarLongitud(1, Texto("%0.3lf", actual_.Longitud).c_str());
}

CElementoEje* CEdicionEje::CrearElemento(const RegistroElementoEje& r, double radioInicial) {
  return CrearElementoDesdeRegistro(r, radioInicial);
}

void CEdicionEje::SugerirSiguiente(RegistroElementoEje& nuevo) {
  const int n = registros_->Numero();
  const RegistroElementoEje& L = (*registros_)[n - 1];
  const int tp = n >= 2 ? (*registros_)[n - 2].Tipo : -1;
  if (tp == kEjeClotoide && L.Tipo == kEjeArco) {
    nuevo.Tipo = kEjeClotoide;
  } else if (L.Tipo == kEjeClotoide && (tp == kEjeRecta || tp == kEjeArco || n == 1)) {
    nuevo.Tipo = kEjeArco;
    nuevo.Radio = L.Radio;
  } else {
    nuevo.Tipo = kEjeRecta;
  }
}

void CEdicionEje::AplicarMascara(int m) {
  MostrarLongitud(m & 64 ? 1 : 0, Texto("%0.3lf", actual_.Longitud).c_str());
  MostrarRadio(m & 32 ? 1 : 0, Texto("%0.3lf", actual_.Radio).c_str());
  MostrarParametro(m & 16 ? 1 : 0, Texto("%0.3lf", actual_.Parametro).c_str());
  MostrarAzimut(m & 8 ? 1 : 0, Texto("%0.6lf", actual_.Acimut).c_str());
  MostrarY(m & 4 ? 1 : 0, Texto("%0.3lf", actual_.Y).c_str());
  MostrarX(m & 2 ? 1 : 0, Texto("%0.3lf", actual_.X).c_str());
  MostrarPK(m & 1 ? 1 : 0, Texto("%0.3lf", actual_.PK).c_str());
}

namespace {
int MascaraPorTipo(int tipo) {
  if (tipo == kEjeRecta) return 120;
  if (tipo == kEjeArco || tipo == kEjeClotoide) return 112;
  return 0;
}
}  // namespace

int CEdicionEje::AceptarElemento(const char* textoLongitud) {
  if (registros_ == nullptr) return 0;
  if (Distinto(textoLongitud, "%0.3lf", actual_.Longitud)) modificado_ = true;
  actual_.Longitud = Valor(textoLongitud);
  const int n = registros_->Numero();
  int tipoMascara;
  if (indice_ >= n - 1) {
    RegistroElementoEje r = actual_;
    r.Tipo = TipoPorValores(r);
    if (r.Tipo == kEjeClotoide && indice_ > 0 && !ComprobarClotoide((*registros_)[indice_ - 1], r)) {
      MostrarError(ObtenerMensaje(0, 9, 68));
      return 0;
    }
    if (r.Longitud == 0.0) {
      MostrarError(ObtenerMensaje(0, 9, 69));
      return 0;
    }
    if (r.Tipo == kEjeArco && r.Longitud > std::fabs(r.Radio) * kPi) {
      MostrarError(ObtenerMensaje(0, 9, 70));
      return 0;
    }
    (*registros_)[n - 1] = r;
    // The start radius of the element: the previous radius, none for a
    // clothoid turning the other way.
    double radioInicial = 0.0;
    if (n - 1 > 0) {
      radioInicial = (*registros_)[n - 2].Radio;
      if (r.Tipo == kEjeClotoide && r.Radio * radioInicial < 0) radioInicial = 0.0;
    }
    RegistroElementoEje nuevo;
    nuevo.PK = r.PK + r.Longitud;
    std::unique_ptr<CElementoEje> e(CrearElemento(r, radioInicial));
    if (!e) {
      MostrarError(ObtenerMensaje(0, 9, 69));
      return 0;
    }
    if (r.Tipo == kEjeClotoide && r.Radio == 0.0 && std::fabs(radioInicial) > 0.0001 &&
        e->ObtenerLongitud() > r.Longitud + 0.0001) {
      auto* c = static_cast<CElementoClotoide*>(e.get());
      c->CortarEnDistancia(r.Longitud);
      nuevo.Radio = c->RadioFinal();
    }
    CPunto3D fin;
    e->PuntoADistancia(r.Longitud, fin);
    nuevo.X = fin.x;
    nuevo.Y = fin.y;
    nuevo.Z = fin.z;
    nuevo.Acimut = NormalizarAngulo(e->AzimutEnDistancia(r.Longitud));
    nuevo.Longitud = 0.0;
    SugerirSiguiente(nuevo);
    tipoMascara = r.Tipo;
    // The new record becomes the last one and current.
    actual_ = nuevo;
    indice_ = n;
    GuardarActual();
    AplicarMascara(127);
    AplicarMascara(MascaraPorTipo(tipoMascara));
  } else {
    if (actual_.Longitud == 0.0) {
      MostrarError(ObtenerMensaje(0, 9, 69));
      return 0;
    }
    tipoMascara = (*registros_)[indice_].Tipo;
    if (modificado_) {
      RegistroElementoEje r = actual_;
      r.Tipo = TipoPorValores(r);
      if (indice_ > 0 && !ComprobarClotoide((*registros_)[indice_ - 1], r)) {
        MostrarError(ObtenerMensaje(0, 9, 71));
        MostrarElemento(indice_);
        return 0;
      }
      RecalcularDesde(indice_, &r);
      MostrarElemento(indice_);
    }
    AplicarMascara(MascaraPorTipo(tipoMascara));
  }
  if (tipoMascara != kEjeRecta)
    MostrarParametro(1, Texto("%0.3lf", actual_.Parametro).c_str());
  else
    MostrarAzimut(1, Texto("%0.6lf", actual_.Acimut).c_str());
  ActualizarPantalla();
  return 1;
}

double CEdicionEje::RadioInicialDe(int r) const { return r > 0 ? (*registros_)[r - 1].Radio : 0.0; }

void CEdicionEje::Encadenar(int r) {
  RegistroElementoEje& reg = (*registros_)[r];
  std::unique_ptr<CElementoEje> e(CrearElemento(reg, RadioInicialDe(r)));
  RegistroElementoEje& sig = (*registros_)[r + 1];
  sig.PK = reg.PK + reg.Longitud;
  if (!e) return;
  CPunto3D fin;
  e->PuntoADistancia(reg.Longitud, fin);
  sig.X = fin.x;
  sig.Y = fin.y;
  sig.Z = fin.z;
  double az = e->AzimutEnDistancia(reg.Longitud);
  while (az >= 400.0) az -= 400.0;
  while (az < 0.0) az += 400.0;
  sig.Acimut = az;
}

void CEdicionEje::RecalcularDesde(int k, const RegistroElementoEje* editado) {
  if (registros_ == nullptr || k < 0 || k >= registros_->Numero()) return;
  if (editado != nullptr) {
    (*registros_)[k] = *editado;
  } else {
    registros_->Eliminar(k, 1);
    while (k < registros_->Numero()) {
      const RegistroElementoEje& r = (*registros_)[k];
      const bool huerfana = r.Tipo == kEjeClotoide && r.Radio == 0.0 && (k == 0 || (*registros_)[k - 1].Radio == 0.0);
      if (!huerfana) break;
      registros_->Eliminar(k, 1);
    }
    if (k > 0) --k;
  }
  for (int r = k; r + 1 < registros_->Numero(); ++r) Encadenar(r);
}

void CEdicionEje::BorrarElemento() {
  if (indice_ < 0 || registros_ == nullptr) {
    MostrarError(ObtenerMensaje(0, 9, 101));
    return;
  }
  if (!Preguntar(ObtenerMensaje(0, 4, 127))) return;
  RecalcularDesde(indice_, nullptr);
  if (indice_ == registros_->Numero()) --indice_;
  if (indice_ >= 0) {
    MostrarElemento(indice_);
    Seleccionar(indice_);
  }
}
