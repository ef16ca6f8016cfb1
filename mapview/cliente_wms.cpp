#include "mapview/cliente_wms.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "platform/devices/url_download.h"
#include "shell/path_helpers.h"

namespace {

int Fallo(ClienteWms* c, int codigo) {
  c->error = codigo;
  return 0;
}

int Copiar(ClienteWms* c, char* salida, int tamano, const std::string& texto) {
  plat::CopyBounded(salida, static_cast<std::size_t>(tamano), texto);
  c->error = 0;
  return 1;
}

int Elemento(ClienteWms* c, const std::vector<std::string>& lista, int vacia, char* salida, int tamano,
             int indice) {
  if (lista.empty()) return Fallo(c, vacia);
  if (indice < 0 || indice >= static_cast<int>(lista.size())) return Fallo(c, kWmsIndiceFuera);
  return Copiar(c, salida, tamano, lista[static_cast<std::size_t>(indice)]);
}

// Program text of an UTF-8 value, cut to what a list slot holds.
std::string Texto(const char* utf8, std::size_t maximo) {
  std::string t = plat::Utf8ToCp1252(utf8 ? utf8 : "");
  if (t.size() > maximo) t.resize(maximo);
  return t;
}

std::string Recortar(std::string t) {
  const char* blancos = " \t\r\n";
  const std::size_t a = t.find_first_not_of(blancos);
  if (a == std::string::npos) return "";
  return t.substr(a, t.find_last_not_of(blancos) - a + 1);
}

bool CargarXml(TiXmlDocument& doc, const char* ruta) {
  std::string contenido;
  if (!plat::ReadWholeFile(ruta, contenido)) return false;
  doc.Parse(contenido.c_str(), nullptr, TIXML_ENCODING_UTF8);
  return !doc.Error();
}

bool MismoNombre(const char* a, const char* b) { return plat::EqualsNoCase(a, b); }

// The counts and texts of the capabilities, in document order.
void LeerCapacidades(ClienteWms* c, const TiXmlNode* nodo) {
  if (const TiXmlElement* e = nodo->ToElement()) {
    if (MismoNombre(e->Value(), "getmap")) {
      for (const TiXmlElement* f = e->FirstChildElement(); f; f = f->NextSiblingElement())
        if (MismoNombre(f->Value(), "format") && f->GetText())
          c->formatos.push_back(Texto(f->GetText(), kTextoWms - 1));
    } else if (MismoNombre(e->Value(), "layer")) {
      for (const TiXmlElement* h = e->FirstChildElement(); h; h = h->NextSiblingElement()) {
        if (MismoNombre(h->Value(), "title")) {
          if (c->titulo.empty() && h->GetText() && h->GetText()[0]) c->titulo = Texto(h->GetText(), kTextoWms - 1);
        } else if (MismoNombre(h->Value(), "boundingbox")) {
          std::string caja;
          for (const TiXmlAttribute* a = h->FirstAttribute(); a; a = a->Next()) caja += Texto(a->Value(), 64) + "#";
          if (caja.size() > kTextoWms - 1) caja.resize(kTextoWms - 1);
          c->cajas.push_back(caja);
        } else if (MismoNombre(h->Value(), "layer")) {
          for (const TiXmlElement* n = h->FirstChildElement(); n; n = n->NextSiblingElement())
            if (MismoNombre(n->Value(), "name") && n->GetText() && n->GetText()[0])
              c->capas.push_back(Texto(n->GetText(), kTextoWms - 1));
        }
      }
    }
  }
  for (const TiXmlNode* h = nodo->FirstChild(); h; h = h->NextSibling()) LeerCapacidades(c, h);
}

void VaciarCapacidades(ClienteWms* c) {
  c->formatos.clear();
  c->capas.clear();
  c->cajas.clear();
  c->titulo.clear();
}

// Percent-encoding of a program text as UTF-8 (unreserved characters stay).
std::string Codificar(const char* texto) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char ch : plat::Cp1252ToUtf8(texto ? texto : "")) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
        ch == '.' || ch == '_' || ch == '~') {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      out += hex[ch >> 4];
      out += hex[ch & 15];
    }
  }
  return out;
}

std::string CodificarCapas(const char* capas) {
  std::string out;
  std::string nombre;
  const std::string todas = capas ? capas : "";
  std::size_t pos = 0;
  for (;;) {
    const std::size_t coma = todas.find(',', pos);
    out += Codificar(todas.substr(pos, coma - pos).c_str());
    if (coma == std::string::npos) break;
    out += ',';
    pos = coma + 1;
  }
  return out;
}

// The service URL ready for parameters: "?" when it has no query, "&" after
// a query, nothing after a final "?" or "&".
std::string Base(const char* url) {
  std::string u = url ? url : "";
  if (u.find('?') == std::string::npos) return u + "?";
  if (!u.empty() && (u.back() == '?' || u.back() == '&')) return u;
  return u + "&";
}

std::string Carpeta(const char* ruta) {
  std::string r = ruta ? ruta : "";
  const std::size_t barra = r.find_last_of('\\');
  return barra == std::string::npos ? "" : r.substr(0, barra + 1);
}

// A download that failed at the server: when its body is an exception report
// the code is 17; otherwise the given code.
int FalloDescarga(ClienteWms* c, const char* fichero, int codigo) {
  if (plat::LastUrlDownloadStatus() >= 400 && ComprobarExcepcionWms(c, fichero)) return Fallo(c, kWmsExcepcion);
  return Fallo(c, codigo);
}

}  // namespace

ClienteWms* IniciarClienteWms() { return new ClienteWms; }
void LiberarClienteWms(ClienteWms* cliente) { delete cliente; }
int UltimoErrorWms(const ClienteWms* cliente) { return cliente->error; }

std::string UrlCapacidadesWms(const char* url) {
  return Base(url) + "SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities&";
}

std::string UrlMapaWms(const char* url, const char* src, double xMin, double yMin, double xMax, double yMax,
                       int ancho, int alto, const char* capas, const char* formato) {
  char caja[160];
  std::snprintf(caja, sizeof caja, "%0.7lf,%0.7lf,%0.7lf,%0.7lf", xMin, yMin, xMax, yMax);
  return Base(url) + "REQUEST=GetMap&VERSION=1.1.1&SERVICE=WMS&SRS=" + Codificar(src) + "&BBOX=" + caja +
         "&WIDTH=" + std::to_string(ancho) + "&HEIGHT=" + std::to_string(alto) + "&LAYERS=" + CodificarCapas(capas) +
         "&STYLES=default&FORMAT=" + Codificar(formato) + "&TRANSPARENT=TRUE";
}

int DescargarUrl(ClienteWms* cliente, const char* fichero, const char* url) {
  const std::wstring u = plat::Cp1252ToWide(url ? url : "");
  const std::wstring f = plat::Cp1252ToWide(fichero ? fichero : "");
  return URLDownloadToFileW(nullptr, u.c_str(), f.c_str(), 0, nullptr) == S_OK ? 1 : 0;
}

int CopiarSiContiene(ClienteWms*, const char* destino, const char* origen, const char* marcador) {
  std::string contenido;
  if (!plat::ReadWholeFile(origen, contenido)) return 0;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t fin = contenido.find('\n', inicio);
    const std::string_view linea(contenido.data() + inicio,
                                 (fin == std::string::npos ? contenido.size() : fin) - inicio);
    if (linea.find(marcador) != std::string_view::npos)
      return plat::WriteFileAtomically(destino, std::string_view(contenido).substr(inicio)) ? 1 : 0;
    if (fin == std::string::npos) return 0;
    inicio = fin + 1;
  }
}

int ComprobarExcepcionWms(ClienteWms* c, const char* fichero) {
  std::string contenido;
  if (!plat::ReadWholeFile(fichero, contenido)) return Fallo(c, kWmsFicheroIlegible);
  c->error = 0;
  if (contenido.find("ServiceExceptionReport") == std::string::npos) return 0;
  const std::string destino = Carpeta(fichero) + "exceptions.txt";
  if (!CopiarSiContiene(c, destino.c_str(), fichero, "<ServiceExceptionReport")) return Fallo(c, kWmsSinMarcador);
  TiXmlDocument doc;
  c->excepciones.clear();
  if (!CargarXml(doc, destino.c_str()) || !doc.RootElement()) return Fallo(c, kWmsExcepcionVacia);
  for (const TiXmlElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
    c->excepciones.push_back(Recortar(Texto(e->GetText(), kTextoLargoWms - 1)));
  if (c->excepciones.empty()) return Fallo(c, kWmsExcepcionVacia);
  return 1;
}

int NumeroExcepcionesWms(const ClienteWms* c) { return static_cast<int>(c->excepciones.size()); }
int ObtenerExcepcionWms(ClienteWms* c, char* texto, int indice) {
  return Elemento(c, c->excepciones, kWmsExcepcionVacia, texto, kTextoLargoWms, indice);
}

int PedirCapacidadesWms(ClienteWms* c, const char* url, const char* carpeta) {
  const std::string tmp = std::string(carpeta) + "capabilities.tmp";
  const std::string txt = std::string(carpeta) + "capabilities.txt";
  if (!DescargarUrl(c, tmp.c_str(), UrlCapacidadesWms(url).c_str()))
    return FalloDescarga(c, tmp.c_str(), kWmsFalloCapacidades);
  if (ComprobarExcepcionWms(c, tmp.c_str())) return Fallo(c, kWmsExcepcion);
  if (!CopiarSiContiene(c, txt.c_str(), tmp.c_str(), "<WMT_MS_Capabilities")) return Fallo(c, kWmsSinMarcador);
  TiXmlDocument doc;
  if (!CargarXml(doc, txt.c_str())) return Fallo(c, kWmsCapacidadesIlegibles);
  VaciarCapacidades(c);
  for (const TiXmlNode* n = doc.FirstChild(); n; n = n->NextSibling()) LeerCapacidades(c, n);
  const int codigo = c->formatos.empty() ? kWmsSinFormatos : c->capas.empty() ? kWmsSinCapas : 0;
  if (codigo) {
    VaciarCapacidades(c);
    return Fallo(c, codigo);
  }
  c->error = 0;
  return 1;
}

int NumeroFormatosWms(const ClienteWms* c) { return static_cast<int>(c->formatos.size()); }
int ObtenerFormatoWms(ClienteWms* c, char* texto, int indice) {
  return Elemento(c, c->formatos, kWmsSinFormatos, texto, kTextoWms, indice);
}
int NumeroCapasWms(const ClienteWms* c) { return static_cast<int>(c->capas.size()); }
int ObtenerCapaWms(ClienteWms* c, char* texto, int indice) {
  return Elemento(c, c->capas, kWmsSinCapas, texto, kTextoWms, indice);
}
int ObtenerTituloWms(ClienteWms* c, char* texto) { return Copiar(c, texto, kTextoWms, c->titulo); }
int NumeroCajasWms(const ClienteWms* c) { return static_cast<int>(c->cajas.size()); }

int ObtenerCajaWms(ClienteWms* c, char* src, char* minX, char* minY, char* maxX, char* maxY, int indice) {
  char caja[kTextoWms];
  if (!Elemento(c, c->cajas, kWmsSinCajas, caja, sizeof caja, indice)) return 0;
  char* salidas[5] = {src, minX, minY, maxX, maxY};
  const char* p = caja;
  for (char* salida : salidas) {
    const char* almohadilla = std::strchr(p, '#');
    if (!almohadilla) return Fallo(c, kWmsCajaIncompleta);
    plat::CopyBounded(salida, kTextoWms, std::string_view(p, static_cast<std::size_t>(almohadilla - p)));
    p = almohadilla + 1;
  }
  c->error = 0;
  return 1;
}

int PedirMapaWms(ClienteWms* c, const char* imagen, const char* url, const char* src, double xMin, double yMin,
                 double xMax, double yMax, int ancho, int alto, const char* capas, const char* formato) {
  const std::string peticion = UrlMapaWms(url, src, xMin, yMin, xMax, yMax, ancho, alto, capas, formato);
  if (!DescargarUrl(c, imagen, peticion.c_str())) return FalloDescarga(c, imagen, kWmsFalloMapa);
  if (ComprobarExcepcionWms(c, imagen)) return Fallo(c, kWmsExcepcion);
  c->error = 0;
  return 1;
}
