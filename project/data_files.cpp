#include "project/data_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "road/elemento_rasante.h"
#include "road/texto_registro_eje.h"
#include "road/transversales.h"
#include "shell/geometry/registro_eje.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

bool EsTipo(int tipo) { return TamanoRegistroDatos(tipo) != 0; }

bool Leer(const char* ruta, std::string& contenido) { return ruta && *ruta && plat::ReadWholeFile(ruta, contenido); }

// Every record of the kind in the file, as raw bytes of the kind's size, with
// room for one more; one pass over the file.
bool LeerTodos(const char* ruta, int tipo, std::vector<unsigned char>& registros, int& n) {
  std::size_t t = TamanoRegistroDatos(tipo);
  n = 0;
  std::vector<unsigned char> uno(t);
  registros.clear();
  int r = RecorrerLineas(ruta, [&](char* linea, bool esRegistro, int) {
    if (!esRegistro) return true;
    std::fill(uno.begin(), uno.end(), 0);
    if (LeerLineaDatos(tipo, uno.data(), linea, ruta)) {
      registros.insert(registros.end(), uno.begin(), uno.end());
      ++n;
    }
    return true;
  });
  registros.resize((static_cast<std::size_t>(n) + 1) * t, 0);
  return r >= 0;
}

bool Escribir(const char* ruta, const std::string& contenido) {
  return ruta && *ruta && plat::WriteFileAtomically(ruta, contenido);
}

int InsertarTransversal(const char* ruta, const void* registro, ComparacionRegistros comparar) {
  CTransversales set;
  // A file that cannot be read would be replaced by the new point alone.
  if (set.LeerFicheroComprobado(ruta) < 0) return 0;
  if (set.Puntos().Anadir(*static_cast<const PuntoTransversal*>(registro)) < 0) return 0;
  if (comparar) {
    PuntoTransversal* p = set.Puntos().Contiguo();
    if (p) std::qsort(p, static_cast<std::size_t>(set.Puntos().Numero()), sizeof *p, comparar);
  }
  return set.GrabarFichero(ruta);
}

}  // namespace

std::size_t TamanoRegistroDatos(int tipo) {
  switch (tipo) {
    case kDatosBase: return sizeof(RegistroBase);
    case kDatosEje: return sizeof(RegistroEje);
    case kDatosRasante: return sizeof(ElementoRasante);
    case kDatosPeralte: return sizeof(RegistroPeralte);
    case kDatosPunto: return sizeof(RegistroPunto);
    case kDatosTransversal: return sizeof(PuntoTransversal);
    case kDatosPerfil: return sizeof(PuntoPerfil);
    default: return 0;
  }
}

int LeerLineaDatos(int tipo, void* r, char* linea, const char* ruta) {
  switch (tipo) {
    case kDatosBase: return LeerLineaBase(linea, *static_cast<RegistroBase*>(r));
    case kDatosEje: return LeerRegistroEje(*static_cast<RegistroEje*>(r), linea);
    case kDatosRasante: return LeerLineaRasante(*static_cast<ElementoRasante*>(r), linea);
    case kDatosPeralte: return LeerLineaPeralte(*static_cast<RegistroPeralte*>(r), linea);
    case kDatosPunto:
      return EsFicheroPuntosPRN(ruta) ? LeerLineaPuntoPRN(*static_cast<RegistroPunto*>(r), linea)
                                      : LeerLineaPunto(*static_cast<RegistroPunto*>(r), linea);
    case kDatosTransversal: return LeerLineaTransversal(*static_cast<PuntoTransversal*>(r), linea);
    case kDatosPerfil: return LeerLineaPerfil(*static_cast<PuntoPerfil*>(r), linea);
    default: return 0;
  }
}

int FormatearLineaDatos(int tipo, const void* r, char* texto) {
  switch (tipo) {
    case kDatosBase: return FormatearBase(*static_cast<const RegistroBase*>(r), texto);
    case kDatosEje: return EscribirRegistroEje(texto, *static_cast<const RegistroEje*>(r));
    case kDatosRasante: return FormatearRasante(texto, *static_cast<const ElementoRasante*>(r));
    case kDatosPeralte: return FormatearPeralte(texto, *static_cast<const RegistroPeralte*>(r));
    case kDatosPunto: return FormatearPunto(texto, *static_cast<const RegistroPunto*>(r));
    case kDatosTransversal: return FormatearTransversal(texto, *static_cast<const PuntoTransversal*>(r));
    case kDatosPerfil: return FormatearPerfil(texto, *static_cast<const PuntoPerfil*>(r));
    default: texto[0] = '\0'; return 0;
  }
}

int ContarRegistrosFichero(const char* ruta) {
  return RecorrerLineas(ruta ? ruta : "", [](char*, bool, int) { return true; });
}

int LeerLineaRegistro(char* texto, const char* ruta, int i) {
  if (i < 0) return 0;
  int encontrado = 0;
  RecorrerLineas(ruta ? ruta : "", [&](char* linea, bool esRegistro, int indice) {
    if (!esRegistro || indice != i) return true;
    plat::CopyBounded(texto, kLongitudLineaDatos, linea);
    encontrado = 1;
    return false;
  });
  return encontrado;
}

int LeerRegistroFichero(const char* ruta, int tipo, void* registro, int i) {
  if (i < 0) return 0;
  if (!EsTipo(tipo)) return 1;
  char linea[kLongitudLineaDatos];
  if (!LeerLineaRegistro(linea, ruta, i)) return 0;
  return LeerLineaDatos(tipo, registro, linea, ruta);
}

int AnadirRegistroFichero(const char* ruta, int tipo, const void* registro) {
  if (!EsTipo(tipo)) return 1;
  char linea[kLongitudLineaDatos];
  if (!FormatearLineaDatos(tipo, registro, linea) || !ruta || !*ruta) return 0;
  // A last line without its line end would otherwise run into the new record.
  std::int64_t tamano = plat::FileSize(ruta);
  bool unir = false;
  if (tamano > 0) {
    FILE* l = plat::FOpen(ruta, "rb");
    if (l) {
      std::fseek(l, -1, SEEK_END);
      unir = std::fgetc(l) != '\n';
      std::fclose(l);
    }
  }
  // One write: a crash or a full disk leaves the record whole or absent.
  std::string registroTexto = unir ? "\n" : "";
  registroTexto += linea;
  return plat::AppendRecord(ruta, registroTexto) ? 1 : 0;
}

int InsertarRegistroOrdenado(const char* ruta, int tipo, std::size_t tamano, const void* registro,
                             ComparacionRegistros comparar) {
  if (!ruta || !*ruta || !ExisteFichero(ruta)) return AnadirRegistroFichero(ruta, tipo, registro);
  if (!EsTipo(tipo)) return 1;
  if (tamano != TamanoRegistroDatos(tipo)) return 0;
  if (tipo == kDatosTransversal) return InsertarTransversal(ruta, registro, comparar);
  std::vector<unsigned char> registros;
  int n = 0;
  try {
    if (!LeerTodos(ruta, tipo, registros, n)) return 0;
  } catch (const std::bad_alloc&) {
    MensajeError(ObtenerMensaje(1, 5, 135));
    return 0;
  }
  std::memcpy(registros.data() + static_cast<std::size_t>(n) * tamano, registro, tamano);
  ++n;
  if (tipo != kDatosPunto && comparar) std::qsort(registros.data(), static_cast<std::size_t>(n), tamano, comparar);
  std::string contenido;
  char linea[kLongitudLineaDatos];
  for (int k = 0; k < n; ++k) {
    if (!FormatearLineaDatos(tipo, registros.data() + static_cast<std::size_t>(k) * tamano, linea)) return 0;
    contenido += linea;
  }
  return Escribir(ruta, contenido) ? 1 : 0;
}

int CopiarLineasSinRegistro(const char* origen, const char* destino, int i) {
  std::string contenido;
  if (!Leer(origen, contenido)) return 0;
  std::string copia;
  copia.reserve(contenido.size());
  RecorrerLineasTexto(contenido, [&](char*, bool esRegistro, int indice, std::size_t inicio, std::size_t fin) {
    if (!(esRegistro && indice == i)) copia.append(contenido, inicio, fin - inicio);
    return true;
  });
  return Escribir(destino, copia) ? 1 : 0;
}

int BorrarRegistroFichero(const char* ruta, int i) {
  int n = ContarRegistrosFichero(ruta);
  if (i < 0 || i >= n) return 0;
  // The copy is written beside the file and renamed over it in one step.
  return CopiarLineasSinRegistro(ruta, ruta, i);
}

int ExisteRegistroFichero(const char* ruta, int tipo, const void* registro) {
  if (!EsTipo(tipo) || !ExisteFichero(ruta)) return 0;
  std::vector<unsigned char> buffer(TamanoRegistroDatos(tipo));
  int existe = 0;
  RecorrerLineas(ruta, [&](char* linea, bool esRegistro, int) {
    if (!esRegistro) return true;
    std::fill(buffer.begin(), buffer.end(), 0);
    void* leido = buffer.data();
    if (!LeerLineaDatos(tipo, leido, linea, ruta)) return true;
    switch (tipo) {
      case kDatosBase:
        existe = plat::EqualsNoCase(static_cast<RegistroBase*>(leido)->Nombre,
                                    static_cast<const RegistroBase*>(registro)->Nombre);
        break;
      case kDatosPunto:
        existe = plat::EqualsNoCase(static_cast<RegistroPunto*>(leido)->Nombre,
                                    static_cast<const RegistroPunto*>(registro)->Nombre);
        break;
      case kDatosEje: existe = static_cast<RegistroEje*>(leido)->PK == static_cast<const RegistroEje*>(registro)->PK; break;
      case kDatosRasante:
        existe = static_cast<ElementoRasante*>(leido)->PK == static_cast<const ElementoRasante*>(registro)->PK;
        break;
      case kDatosPeralte:
        existe = static_cast<RegistroPeralte*>(leido)->PK == static_cast<const RegistroPeralte*>(registro)->PK;
        break;
      case kDatosPerfil:
        existe = static_cast<PuntoPerfil*>(leido)->PK == static_cast<const PuntoPerfil*>(registro)->PK;
        break;
      case kDatosTransversal: {
        auto* a = static_cast<PuntoTransversal*>(leido);
        auto* b = static_cast<const PuntoTransversal*>(registro);
        existe = a->PK == b->PK && a->Desplazamiento == b->Desplazamiento;
        break;
      }
    }
    return !existe;
  });
  return existe;
}

int CopiarFicheroTexto(const char* origen, const char* destino) {
  std::string contenido;
  if (!Leer(origen, contenido)) return 0;
  return Escribir(destino, contenido) ? 1 : 0;
}

int FicheroSinDatos(const char* ruta) {
  if (!ExisteFichero(ruta)) return -1;
  return plat::FileSize(ruta) == 0 ? 1 : 0;
}

int ExisteFichero(const char* ruta) {
  if (!ruta || !*ruta) return 0;
  FILE* f = plat::FOpen(ruta, "r");
  if (!f) return 0;
  std::fclose(f);
  return 1;
}

int CrearFicheroVacio(const char* ruta) {
  // Never over a file that is there: an existence check that failed for
  // another reason (no permission, no descriptors left) must not empty it.
  return ruta && *ruta && plat::CreateNewFile(ruta) ? 1 : 0;
}

int BorrarFichero(const char* ruta) { return ruta && DeleteFile(ruta) ? 1 : 0; }

int RenombrarFichero(const char* anterior, const char* nuevo) {
  return anterior && nuevo && MoveFile(anterior, nuevo) ? 1 : 0;
}
