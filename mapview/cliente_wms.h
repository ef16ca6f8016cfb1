#pragma once
// The WMS 1.1.1 client: the user's server list ("wms.xml"), GetCapabilities
// parsed into image formats, layer names, the service title and bounding
// boxes, GetMap into a JPEG file, and service exception reports. Failures are
// reported through the client's last error code only; the callers show them.
// Texts in the client are program text; the wire and the files are UTF-8.
#include <string>
#include <vector>

// Sizes of the texts the Obtener* calls write (terminator included).
inline constexpr int kTextoWms = 256;
inline constexpr int kTextoLargoWms = 512;

// Last error codes (shown as "WMS Error : " and the number).
enum CodigoErrorWms {
  kWmsSinMarcador = 3,
  kWmsFalloCapacidades = 4,
  kWmsCapacidadesIlegibles = 5,
  kWmsSinMemoria = 6,
  kWmsListaExistente = 7,
  kWmsSinFormatos = 8,
  kWmsIndiceFuera = 9,
  kWmsFicheroServidores = 10,
  kWmsSinServidores = 11,
  kWmsServidorSinSeparador = 12,
  kWmsSinCapas = 13,
  kWmsSinCajas = 14,
  kWmsCajaIncompleta = 15,
  kWmsFalloMapa = 16,
  kWmsExcepcion = 17,
  kWmsFicheroIlegible = 18,
  kWmsExcepcionVacia = 19,
};

struct ClienteWms {
  int error = 0;
  std::vector<std::string> servidores;  // "name#URL"
  std::vector<std::string> formatos;
  std::string titulo;
  std::vector<std::string> capas;
  std::vector<std::string> cajas;  // every attribute value followed by "#"
  std::vector<std::string> excepciones;
};

ClienteWms* IniciarClienteWms();
void LiberarClienteWms(ClienteWms* cliente);
int UltimoErrorWms(const ClienteWms* cliente);

// The request URLs. The service URL may hold a query already ("...?map=x"):
// the parameters then follow with "&". Values are percent-encoded (UTF-8);
// the "," between layer names stays.
std::string UrlCapacidadesWms(const char* url);
std::string UrlMapaWms(const char* url, const char* src, double xMin, double yMin, double xMax, double yMax,
                       int ancho, int alto, const char* capas, const char* formato);

// Server list.
int LeerServidoresWms(ClienteWms* cliente, const char* fichero);
int NumeroServidoresWms(const ClienteWms* cliente);
// nombre and url take kTextoLargoWms bytes.
int ObtenerServidorWms(ClienteWms* cliente, char* nombre, char* url, int indice);
// Replaces the first server named viejo (case ignored) by a new entry at the
// end. Nothing happens (result 1) with an empty new name or URL; a name
// holding "#" is refused (code 12). The file is rewritten atomically.
int GuardarServidorWms(int* codigo, const char* fichero, const char* viejo, const char* nuevo, const char* url);
int BorrarServidorWms(int* codigo, const char* fichero, const char* nombre);
// Writes an empty server list when the file is missing; false when it cannot.
bool CrearFicheroServidoresWms(const char* fichero);

// Capabilities (working files in carpeta).
int PedirCapacidadesWms(ClienteWms* cliente, const char* url, const char* carpeta);
int NumeroFormatosWms(const ClienteWms* cliente);
int ObtenerFormatoWms(ClienteWms* cliente, char* texto, int indice);  // kTextoWms bytes
int NumeroCapasWms(const ClienteWms* cliente);
int ObtenerCapaWms(ClienteWms* cliente, char* texto, int indice);
int ObtenerTituloWms(ClienteWms* cliente, char* texto);
int NumeroCajasWms(const ClienteWms* cliente);
// Each out text takes kTextoWms bytes.
int ObtenerCajaWms(ClienteWms* cliente, char* src, char* minX, char* minY, char* maxX, char* maxY, int indice);

int PedirMapaWms(ClienteWms* cliente, const char* imagen, const char* url, const char* src, double xMin,
                 double yMin, double xMax, double yMax, int ancho, int alto, const char* capas,
                 const char* formato);

// 1 when the file holds a service exception report with entries (their
// texts are then in the client).
int ComprobarExcepcionWms(ClienteWms* cliente, const char* fichero);
int NumeroExcepcionesWms(const ClienteWms* cliente);
int ObtenerExcepcionWms(ClienteWms* cliente, char* texto, int indice);  // kTextoLargoWms bytes

// 1 when the download succeeded. An answer of status 400 or above fails but
// its body is kept in the file (for the exception check).
int DescargarUrl(ClienteWms* cliente, const char* fichero, const char* url);
// Copies source into target from the first line holding marker on; 0 when
// no line holds it or a file fails.
int CopiarSiContiene(ClienteWms* cliente, const char* destino, const char* origen, const char* marcador);
