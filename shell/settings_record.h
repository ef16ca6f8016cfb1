#pragma once
// The program's settings record, kept in memory for the whole run in
// gConfiguracion and persisted as key=value lines in config.txt in the data
// folder. Every key is the name of its field. A new record holds the
// defaults, so a file that lacks keys (older or cut short) leaves them set.
#include <cstddef>

struct RegistroConfiguracion {
  double TolLongitudinal = 0.02;
  double TolTransversal = 0.02;
  double TolVertical = 0.02;
  int TipoAcuerdo = 1;
  double RepDistMin = 2.0;
  char SufCodigo[32] = "";
  int ChekCodigo = 0;
  int OrdenCodigos = 0;  // no line in the defaults
  int PuntosRep = 1;
  int LevNumero = 0;
  int LevCota = 0;
  int LevCodigo = 0;
  int LevLineas = 0;
  double TomarLevDistancias = 5.0;
  double TomarLevTiempo = 2.0;
  double TomarLevDesnivel = 3.0;
  int CheckLevDistancia = 1;
  int CheckLevTiempo = 1;
  int CheckLevDesnivel = 1;
  int TeclaRapida = 193;
  char EstiloBase[64] = "Base RTK";
  char EstiloLevantamiento[64] = "Rover RTK";
  char EstiloReplanteo[64] = "Rover RTK";
  char EstiloEstatico[64] = "";
  char EstiloCinematico[64] = "";
  char SonidoMejorCalidad[32] = "better.wav";
  char SonidoPeorCalidad[32] = "worse.wav";
  char SonidoErrorFatal[32] = "error.wav";
  char SonidoGrabacion[32] = "warning.wav";
  char SonidoPtReplanteado[32] = "stakeout.wav";
  int MostrarTeclado = 1;
  int VozReplanteo = 0;
  int GpsTipoConexion = 0;
  char GpsMarca[32] = "Generic";
  char GpsModelo[32] = "TV340";
  char GpsPrefijoCommCable[4] = "COM";
  char GpsPrefijoCommBT[4] = "COM";
  int GpsCommBaudios = -1;
  int GpsCommBitsDatos = 8;
  int GpsCommParidad = 0;
  int GpsCommBitsParo = 0;
  int GpsCommHandShake = 0;
  int GpsPuertoReceptorCable = 0;
  int GpsPuertoReceptorBT = 0;
  int GpsPuertoLibretaCable = 1;
  int GpsPuertoLibretaBT = 1;
  int EcosondaEstaActiva = 0;
  double EcosondaAltura = 0.0;
  char EcosondaMarca[32] = "";
  char EcosondaPrefijoComm[4] = "COM";
  int EcosondaPuerto = 2;
  int EcosondaBaudios = 9600;
  int EcosondaBitsDatos = 8;
  int EcosondaParidad = 0;
  int EcosondaBitsParo = 0;
  int EcosondaHandShake = 0;
  int EcosondaTipo = 0;
  int EcosondaProfAMostrar = 0;
  char DistanciometroMarca[32] = "";
  char DistanciometroPrefijoComm[4] = "COM";
  int DistanciometroPuerto = 3;
  int DistanciometroBaudios = 9600;
  int DistanciometroBitsDatos = 8;
  int DistanciometroParidad = 0;
  int DistanciometroBitsParo = 0;
  int DistanciometroHandShake = 0;
  int RepPtModNum = 8;
  int RepPtModGrCer = 4096;
  int RepPtModGrLej = 4096;
  int RepPtNormModNum = 8;
  int RepPtNormModGrCer = 4096;
  int RepPtNormModGrLej = 4096;
  int RepInterLModNum = 8;
  int RepInterLModGrCer = 4096;
  int RepInterLModGrLej = 4096;
  int RepPkDespModNum = 256;
  int RepPkDespModGrCer = 4096;
  int RepPkDespModGrLej = 4096;
  int RepPkCodModNum = 256;
  int RepPkCodModGrCer = 4096;
  int RepPkCodModGrLej = 4096;
  int RepCPModNum = 256;
  int RepCPModGrCer = 2;
  int RepCPModGrLej = 2;
  int RepCTModNum = 256;
  int RepCTModGrCer = 2;
  int RepCTModGrLej = 2;
  int RepSecSenModNum = 256;
  int RepSecSenModGrCer = 2;
  int RepSecSenModGrLej = 2;
  int RepPtSecModNum = 256;
  int RepPtSecModGrCer = 2;
  int RepPtSecModGrLej = 2;
  int RepLineasModNum = 8;
  int RepLineasModGrCer = 4096;
  int RepLineasModGrLej = 4096;
  int RepLineaModNum = 8192;
  int RepLineaModGrCer = 4096;
  int RepLineaModGrLej = 4096;
  int RepPedirCodigo = 0;
  char UltimoProyecto[256] = "";
  char UltimoSRCProyectado[32] = "32631";
  char UltimoTdGeodesico[32] = "GDS_WGE";
  char UltimoSRCVertical[32] = "";
  char UltimoTdVertical[32] = "";
  int TipoCoordenadas = 2;
  int TipoAltitud = 1;
  int uAngulos = 1;
  int uTaludes = 0;
  char codReservEje[32] = "TEJ";
  char codReservTra[32] = "TPT";
  char codReservLon[32] = "TPL";
  double CadEscalaTextos = 1500.0;
  int CadTamanyoSimbolos = 12;
  int FiltrarPorArea = 0;
  char Continente[64] = "";
  char Pais[64] = "";
  char Idioma[3] = "es";
  char WmsUrl[256] = "";
  char WmsSrc[32] = "";
  char WmsFormat[32] = "";
  char WmsLayers[256] = "";
  double WmsMinX = 0.0;
  double WmsMaxX = 0.0;
  double WmsMinY = 0.0;
  double WmsMaxY = 0.0;};

extern RegistroConfiguracion gConfiguracion;

enum class TipoCampoConfiguracion { Real, Entero, Texto };

// One line of config.txt and the field it fills.
struct CampoConfiguracion {
  const char* clave;
  TipoCampoConfiguracion tipo;
  std::size_t desplazamiento;
  std::size_t tamano;      // texts: size of the field, terminator included
  const char* porDefecto;  // as written to a first-run file; null: no default line
};

// All 126 fields in record order.
const CampoConfiguracion* CamposConfiguracion(int& numero);

// Writes config.txt with every default (keys it does not know are kept):
// 1 written, 0 when the file could not be written.
int EscribirConfiguracionPorDefecto();
int CrearConfiguracionPorDefecto();
// Writes every field, keeping keys of the file that the record does not know.
int EscribirConfiguracion(const RegistroConfiguracion& registro);
int GrabarConfiguracion(RegistroConfiguracion registro);
// Reads every key present into its field; missing keys leave fields as they are.
int CargarConfiguracion(RegistroConfiguracion& registro);
int LeerConfiguracion(RegistroConfiguracion& registro);
