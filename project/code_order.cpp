#include "project/code_order.h"

#include <cctype>
#include <unordered_map>

#include "platform/core/text.h"
#include "project/code_text.h"
#include "project/current_job.h"
#include "project/data_records.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/record_lines.h"
#include "project/data_files.h"

namespace {

std::string Clave(const char* nombre) {
  char t[kLongitudCodigo];
  plat::CopyBounded(t, sizeof t, nombre);
  RecortarCodigo(t);
  std::string r(t);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

std::vector<std::string> CodigosUsadosProyecto(int modo) {
  std::vector<std::string> usados;
  const int tipo = modo == 8 ? kDatosPerfil : kDatosPunto;
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, modo == 8 ? kComponenteLongitudinal : kComponentePuntos, gFicheroProyecto) != 1)
    return usados;
  RecorrerLineas(ruta, [&](char* linea, bool esRegistro, int) {
    if (!esRegistro) return true;
    if (tipo == kDatosPunto) {
      RegistroPunto p;
      if (LeerLineaDatos(tipo, &p, linea, ruta) == 1) usados.emplace_back(p.Codigo);
    } else {
      PuntoPerfil p;
      if (LeerLineaDatos(tipo, &p, linea, ruta) == 1) usados.emplace_back(p.Codigo);
    }
    return true;
  });
  return usados;
}

void OrdenarPorUso(ListaCodigos& codigos, const std::vector<std::string>& usados, bool conSufijos) {
  const int n = codigos.Numero();
  std::unordered_map<std::string, int> primero;
  primero.reserve(static_cast<std::size_t>(n) * 2);
  for (int i = 0; i < n; ++i) primero.emplace(Clave(codigos[i].Nombre), i);
  std::vector<char> movido(static_cast<std::size_t>(n), 0);
  std::vector<int> orden;
  orden.reserve(static_cast<std::size_t>(n));
  CVectorBloques<TextoNombre> partes;
  for (auto it = usados.rbegin(); it != usados.rend() && static_cast<int>(orden.size()) < n; ++it) {
    SepararCodigos(it->c_str(), partes);
    for (int k = 0; k < partes.Numero(); ++k) {
      char c[kLongitudCodigo];
      plat::CopyBounded(c, sizeof c, static_cast<const char*>(partes[k]));
      QuitarSufijoCodigo(c);
      CortarSufCodigo(c);
      auto f = primero.find(Clave(c));
      if (f == primero.end() || movido[static_cast<std::size_t>(f->second)]) continue;
      if (!conSufijos && codigos[f->second].Tipo != kCodigoPunto) continue;
      movido[static_cast<std::size_t>(f->second)] = 1;
      orden.push_back(f->second);
    }
  }
  for (int i = 0; i < n; ++i)
    if (!movido[static_cast<std::size_t>(i)] && (conSufijos || codigos[i].Tipo == kCodigoPunto)) orden.push_back(i);
  ListaCodigos nueva{128};
  for (int i : orden) nueva.Anadir(codigos[i]);
  codigos = std::move(nueva);
}

void FiltrarPorModo(ListaCodigos& codigos, int modo) {
  ListaCodigos nueva{128};
  for (int i = 0; i < codigos.Numero(); ++i) {
    const bool punto = codigos[i].Tipo == kCodigoPunto;
    if (modo == 4 || ((modo == 1 || modo == 8) && punto)) nueva.Anadir(codigos[i]);
  }
  codigos = std::move(nueva);
}
