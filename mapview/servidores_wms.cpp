// The user's WMS server list: one child of the root per server, its first
// child element the name, its second the URL. Stored as UTF-8.
#include <tinyxml.h>

#include <cstring>

#include "mapview/cliente_wms.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

constexpr const char* kListaVacia = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<ServidoresWms>\n</ServidoresWms>\n";

bool Cargar(TiXmlDocument& doc, const char* fichero) {
  std::string contenido;
  if (!plat::ReadWholeFile(fichero, contenido)) return false;
  doc.Parse(contenido.c_str(), nullptr, TIXML_ENCODING_UTF8);
  return !doc.Error() && doc.RootElement();
}

bool Grabar(const TiXmlDocument& doc, const char* fichero) {
  TiXmlPrinter impresora;
  impresora.SetIndent("  ");
  doc.Accept(&impresora);
  return plat::WriteFileAtomically(fichero, impresora.Str());
}

std::string TextoDe(const TiXmlElement* e) {
  return e && e->GetText() ? plat::Utf8ToCp1252(e->GetText()) : std::string();
}

// The first server of that name (case ignored) goes.
void Quitar(TiXmlElement* raiz, const char* nombre) {
  for (TiXmlElement* s = raiz->FirstChildElement(); s; s = s->NextSiblingElement()) {
    if (plat::EqualsNoCase(TextoDe(s->FirstChildElement()), nombre)) {
      raiz->RemoveChild(s);
      return;
    }
  }
}

TiXmlElement* Hijo(const char* nombre, const char* texto) {
  auto* e = new TiXmlElement(nombre);
  e->LinkEndChild(new TiXmlText(plat::Cp1252ToUtf8(texto).c_str()));
  return e;
}

}  // namespace

bool CrearFicheroServidoresWms(const char* fichero) {
  if (plat::FileExists(fichero)) return true;
  return plat::WriteFileAtomically(fichero, kListaVacia);
}

int LeerServidoresWms(ClienteWms* c, const char* fichero) {
  CrearFicheroServidoresWms(fichero);
  TiXmlDocument doc;
  c->servidores.clear();
  if (!Cargar(doc, fichero)) {
    c->error = kWmsFicheroServidores;
    return 0;
  }
  for (const TiXmlElement* s = doc.RootElement()->FirstChildElement(); s; s = s->NextSiblingElement()) {
    const TiXmlElement* nombre = s->FirstChildElement();
    const TiXmlElement* url = nombre ? nombre->NextSiblingElement() : nullptr;
    if (!nombre || !url) continue;
    std::string entrada = TextoDe(nombre) + "#" + TextoDe(url);
    if (entrada.size() > kTextoLargoWms - 1) entrada.resize(kTextoLargoWms - 1);
    c->servidores.push_back(entrada);
  }
  c->error = c->servidores.empty() ? kWmsSinServidores : 0;
  return c->servidores.empty() ? 0 : 1;
}

int NumeroServidoresWms(const ClienteWms* c) { return static_cast<int>(c->servidores.size()); }

int ObtenerServidorWms(ClienteWms* c, char* nombre, char* url, int indice) {
  if (c->servidores.empty()) {
    c->error = kWmsSinServidores;
    return 0;
  }
  if (indice < 0 || indice >= static_cast<int>(c->servidores.size())) {
    c->error = kWmsIndiceFuera;
    return 0;
  }
  const std::string& e = c->servidores[static_cast<std::size_t>(indice)];
  const std::size_t almohadilla = e.find('#');
  if (almohadilla == std::string::npos || almohadilla == 0 || almohadilla + 1 == e.size()) {
    c->error = kWmsServidorSinSeparador;
    return 0;
  }
  plat::CopyBounded(nombre, kTextoLargoWms, e.substr(0, almohadilla));
  plat::CopyBounded(url, kTextoLargoWms, e.substr(almohadilla + 1));
  c->error = 0;
  return 1;
}

int GuardarServidorWms(int* codigo, const char* fichero, const char* viejo, const char* nuevo, const char* url) {
  *codigo = 0;
  if (!nuevo || !nuevo[0] || !url || !url[0]) return 1;
  // The list keeps "name#URL": a name holding "#" would read back wrong.
  if (std::strchr(nuevo, '#')) {
    *codigo = kWmsServidorSinSeparador;
    return 0;
  }
  CrearFicheroServidoresWms(fichero);
  TiXmlDocument doc;
  if (!Cargar(doc, fichero)) {
    *codigo = kWmsFicheroServidores;
    return 0;
  }
  Quitar(doc.RootElement(), viejo ? viejo : "");
  auto* servidor = new TiXmlElement("Servicios");
  servidor->LinkEndChild(Hijo("Nombre", nuevo));
  servidor->LinkEndChild(Hijo("Direccion", url));
  doc.RootElement()->LinkEndChild(servidor);
  if (!Grabar(doc, fichero)) {
    *codigo = kWmsFicheroServidores;
    return 0;
  }
  return 1;
}

int BorrarServidorWms(int* codigo, const char* fichero, const char* nombre) {
  *codigo = 0;
  if (!nombre || !nombre[0]) return 1;
  CrearFicheroServidoresWms(fichero);
  TiXmlDocument doc;
  if (!Cargar(doc, fichero)) {
    *codigo = kWmsFicheroServidores;
    return 0;
  }
  Quitar(doc.RootElement(), nombre);
  if (!Grabar(doc, fichero)) {
    *codigo = kWmsFicheroServidores;
    return 0;
  }
  return 1;
}
