/*
 * Moves the settings between a RegistroConfiguracion in memory and named values in the settings
 * store, driven by one table. Each row ties a key to a member's kind and place in the record, so
 * the loops that load, save and write defaults name no member themselves. Each of those operations
 * opens its own CFicheroConfiguracion on gCarpetaDatos, so that folder must be set beforehand, and
 * the writing ones finish with Grabar. Defaults go to the store alone and reach a record only
 * through a later load.
 */
#include "shell/settings_record.h"

#include <cstring>
#include <string>

#include "platform/core/text.h"
#include "shell/program_folders.h"
#include "shell/settings_store.h"

// The shared record. Nothing in this code fills or saves it unasked: the functions below work on
// the record they are handed, so a caller passes this one to CargarConfiguracion before relying on
// its values and to EscribirConfiguracion to keep changes.
RegistroConfiguracion gConfiguracion;

namespace {

// A row holds key, kind, byte offset, size and default. The size counts only for text, as the
// capacity of the char array; numbers carry 0. Real must stand on a double and Entero on an int,
// because the member is reached through a cast that the compiler does not check. A copied row
// needs its key, offsetof and sizeof all changed, or two keys share one member. Values are found
// by key, not by position, so renaming a key leaves the value stored under the old one unread. A
// nullptr default, as for OrdenCodigos, means that none is written.
const CampoConfiguracion kCampos[] = {
  {"TolLongitudinal", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, TolLongitudinal), 0, "0.02"},
  {"TolTransversal", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, TolTransversal), 0, "0.02"},
  {"TolVertical", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, TolVertical), 0, "0.02"},
  {"TipoAcuerdo", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, TipoAcuerdo), 0, "1"},
  {"RepDistMin", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, RepDistMin), 0, "2"},
  {"SufCodigo", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, SufCodigo), sizeof(RegistroConfiguracion::SufCodigo), ""},
  {"ChekCodigo", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, ChekCodigo), 0, "0"},
  {"OrdenCodigos", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, OrdenCodigos), 0, nullptr},
  {"PuntosRep", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, PuntosRep), 0, "1"},
  {"LevNumero", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, LevNumero), 0, "0"},
  {"LevCota", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, LevCota), 0, "0"},
  {"LevCodigo", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, LevCodigo), 0, "0"},
  {"LevLineas", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, LevLineas), 0, "0"},
  {"TomarLevDistancias", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, TomarLevDistancias), 0, "5.0"},
  {"TomarLevTiempo", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, TomarLevTiempo), 0, "2.0"},
  {"TomarLevDesnivel", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, TomarLevDesnivel), 0, "3.0"},
  {"CheckLevDistancia", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, CheckLevDistancia), 0, "1"},
  {"CheckLevTiempo", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, CheckLevTiempo), 0, "1"},
  {"CheckLevDesnivel", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, CheckLevDesnivel), 0, "1"},
  {"TeclaRapida", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, TeclaRapida), 0, "193"},
  {"EstiloBase", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, EstiloBase), sizeof(RegistroConfiguracion::EstiloBase), "Base RTK"},
  {"EstiloLevantamiento", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, EstiloLevantamiento), sizeof(RegistroConfiguracion::EstiloLevantamiento), "Rover RTK"},
  {"EstiloReplanteo", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, EstiloReplanteo), sizeof(RegistroConfiguracion::EstiloReplanteo), "Rover RTK"},
  {"EstiloEstatico", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, EstiloEstatico), sizeof(RegistroConfiguracion::EstiloEstatico), ""},
  {"EstiloCinematico", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, EstiloCinematico), sizeof(RegistroConfiguracion::EstiloCinematico), ""},
  {"SonidoMejorCalidad", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, SonidoMejorCalidad), sizeof(RegistroConfiguracion::SonidoMejorCalidad), "better.wav"},
  {"SonidoPeorCalidad", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, SonidoPeorCalidad), sizeof(RegistroConfiguracion::SonidoPeorCalidad), "worse.wav"},
  {"SonidoErrorFatal", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, SonidoErrorFatal), sizeof(RegistroConfiguracion::SonidoErrorFatal), "error.wav"},
  {"SonidoGrabacion", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, SonidoGrabacion), sizeof(RegistroConfiguracion::SonidoGrabacion), "warning.wav"},
  {"SonidoPtReplanteado", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, SonidoPtReplanteado), sizeof(RegistroConfiguracion::SonidoPtReplanteado), "stakeout.wav"},
  {"MostrarTeclado", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, MostrarTeclado), 0, "1"},
  {"VozReplanteo", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, VozReplanteo), 0, "0"},
  {"GpsTipoConexion", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, GpsTipoConexion), 0, "0"},
  {"GpsMarca", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, GpsMarca), sizeof(RegistroConfiguracion::GpsMarca), "Generic"},
  {"GpsModelo", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, GpsModelo), sizeof(RegistroConfiguracion::GpsModelo), "TV340"},
  {"GpsPrefijoCommCable", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, GpsPrefijoCommCable), sizeof(RegistroConfiguracion::GpsPrefijoCommCable), "COM"},
  {"GpsPrefijoCommBT", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, GpsPrefijoCommBT), sizeof(RegistroConfiguracion::GpsPrefijoCommBT), "COM"},
  {"GpsCommBaudios", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, GpsCommBaudios), 0, "-1"},
  {"GpsCommBitsDatos", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, GpsCommBitsDatos), 0, "8"},
  {"GpsCommParidad", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, GpsCommParidad), 0, "0"},
  {"GpsCommBitsParo", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, GpsCommBitsParo), 0, "0"},
  {"GpsCommHandShake", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, GpsCommHandShake), 0, "0"},
  {"GpsPuertoReceptorCable", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, GpsPuertoReceptorCable), 0, "0"},
  {"GpsPuertoReceptorBT", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, GpsPuertoReceptorBT), 0, "0"},
  {"GpsPuertoLibretaCable", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, GpsPuertoLibretaCable), 0, "1"},
  {"GpsPuertoLibretaBT", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, GpsPuertoLibretaBT), 0, "1"},
  {"EcosondaEstaActiva", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, EcosondaEstaActiva), 0, "0"},
  {"EcosondaAltura", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, EcosondaAltura), 0, "0.0"},
  {"EcosondaMarca", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, EcosondaMarca), sizeof(RegistroConfiguracion::EcosondaMarca), ""},
  {"EcosondaPrefijoComm", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, EcosondaPrefijoComm), sizeof(RegistroConfiguracion::EcosondaPrefijoComm), "COM"},
  {"EcosondaPuerto", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, EcosondaPuerto), 0, "2"},
  {"EcosondaBaudios", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, EcosondaBaudios), 0, "9600"},
  {"EcosondaBitsDatos", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, EcosondaBitsDatos), 0, "8"},
  {"EcosondaParidad", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, EcosondaParidad), 0, "0"},
  {"EcosondaBitsParo", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, EcosondaBitsParo), 0, "0"},
  {"EcosondaHandShake", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, EcosondaHandShake), 0, "0"},
  {"EcosondaTipo", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, EcosondaTipo), 0, "0"},
  {"EcosondaProfAMostrar", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, EcosondaProfAMostrar), 0, "0"},
  {"DistanciometroMarca", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, DistanciometroMarca), sizeof(RegistroConfiguracion::DistanciometroMarca), ""},
  {"DistanciometroPrefijoComm", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, DistanciometroPrefijoComm), sizeof(RegistroConfiguracion::DistanciometroPrefijoComm), "COM"},
  {"DistanciometroPuerto", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, DistanciometroPuerto), 0, "3"},
  {"DistanciometroBaudios", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, DistanciometroBaudios), 0, "9600"},
  {"DistanciometroBitsDatos", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, DistanciometroBitsDatos), 0, "8"},
  {"DistanciometroParidad", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, DistanciometroParidad), 0, "0"},
  {"DistanciometroBitsParo", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, DistanciometroBitsParo), 0, "0"},
  {"DistanciometroHandShake", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, DistanciometroHandShake), 0, "0"},
  {"RepPtModNum", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPtModNum), 0, "8"},
  {"RepPtModGrCer", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPtModGrCer), 0, "4096"},
  {"RepPtModGrLej", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPtModGrLej), 0, "4096"},
  {"RepPtNormModNum", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPtNormModNum), 0, "8"},
  {"RepPtNormModGrCer", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPtNormModGrCer), 0, "4096"},
  {"RepPtNormModGrLej", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPtNormModGrLej), 0, "4096"},
  {"RepInterLModNum", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepInterLModNum), 0, "8"},
  {"RepInterLModGrCer", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepInterLModGrCer), 0, "4096"},
  {"RepInterLModGrLej", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepInterLModGrLej), 0, "4096"},
  {"RepPkDespModNum", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPkDespModNum), 0, "256"},
  {"RepPkDespModGrCer", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPkDespModGrCer), 0, "4096"},
  {"RepPkDespModGrLej", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPkDespModGrLej), 0, "4096"},
  {"RepPkCodModNum", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPkCodModNum), 0, "256"},
  {"RepPkCodModGrCer", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPkCodModGrCer), 0, "4096"},
  {"RepPkCodModGrLej", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPkCodModGrLej), 0, "4096"},
  {"RepCPModNum", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepCPModNum), 0, "256"},
  {"RepCPModGrCer", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepCPModGrCer), 0, "2"},
  {"RepCPModGrLej", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepCPModGrLej), 0, "2"},
  {"RepCTModNum", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepCTModNum), 0, "256"},
  {"RepCTModGrCer", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepCTModGrCer), 0, "2"},
  {"RepCTModGrLej", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepCTModGrLej), 0, "2"},
  {"RepSecSenModNum", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepSecSenModNum), 0, "256"},
  {"RepSecSenModGrCer", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepSecSenModGrCer), 0, "2"},
  {"RepSecSenModGrLej", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepSecSenModGrLej), 0, "2"},
  {"RepPtSecModNum", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPtSecModNum), 0, "256"},
  {"RepPtSecModGrCer", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPtSecModGrCer), 0, "2"},
  {"RepPtSecModGrLej", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPtSecModGrLej), 0, "2"},
  {"RepLineasModNum", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepLineasModNum), 0, "8"},
  {"RepLineasModGrCer", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepLineasModGrCer), 0, "4096"},
  {"RepLineasModGrLej", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepLineasModGrLej), 0, "4096"},
  {"RepLineaModNum", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepLineaModNum), 0, "8192"},
  {"RepLineaModGrCer", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepLineaModGrCer), 0, "4096"},
  {"RepLineaModGrLej", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepLineaModGrLej), 0, "4096"},
  {"RepPedirCodigo", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, RepPedirCodigo), 0, "0"},
  {"UltimoProyecto", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, UltimoProyecto), sizeof(RegistroConfiguracion::UltimoProyecto), ""},
  {"UltimoSRCProyectado", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, UltimoSRCProyectado), sizeof(RegistroConfiguracion::UltimoSRCProyectado), "32631"},
  {"UltimoTdGeodesico", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, UltimoTdGeodesico), sizeof(RegistroConfiguracion::UltimoTdGeodesico), "GDS_WGE"},
  {"UltimoSRCVertical", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, UltimoSRCVertical), sizeof(RegistroConfiguracion::UltimoSRCVertical), ""},
  {"UltimoTdVertical", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, UltimoTdVertical), sizeof(RegistroConfiguracion::UltimoTdVertical), ""},
  {"TipoCoordenadas", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, TipoCoordenadas), 0, "2"},
  {"TipoAltitud", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, TipoAltitud), 0, "1"},
  {"uAngulos", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, uAngulos), 0, "1"},
  {"uTaludes", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, uTaludes), 0, "0"},
  {"codReservEje", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, codReservEje), sizeof(RegistroConfiguracion::codReservEje), "TEJ"},
  {"codReservTra", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, codReservTra), sizeof(RegistroConfiguracion::codReservTra), "TPT"},
  {"codReservLon", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, codReservLon), sizeof(RegistroConfiguracion::codReservLon), "TPL"},
  {"CadEscalaTextos", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, CadEscalaTextos), 0, "1500"},
  {"CadTamanyoSimbolos", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, CadTamanyoSimbolos), 0, "12"},
  {"FiltrarPorArea", TipoCampoConfiguracion::Entero, offsetof(RegistroConfiguracion, FiltrarPorArea), 0, "0"},
  {"Continente", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, Continente), sizeof(RegistroConfiguracion::Continente), ""},
  {"Pais", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, Pais), sizeof(RegistroConfiguracion::Pais), ""},
  {"Idioma", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, Idioma), sizeof(RegistroConfiguracion::Idioma), "es"},
  {"WmsUrl", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, WmsUrl), sizeof(RegistroConfiguracion::WmsUrl), ""},
  {"WmsSrc", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, WmsSrc), sizeof(RegistroConfiguracion::WmsSrc), ""},
  {"WmsFormat", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, WmsFormat), sizeof(RegistroConfiguracion::WmsFormat), ""},
  {"WmsLayers", TipoCampoConfiguracion::Texto, offsetof(RegistroConfiguracion, WmsLayers), sizeof(RegistroConfiguracion::WmsLayers), ""},
  {"WmsMinX", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, WmsMinX), 0, "0"},
  {"WmsMaxX", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, WmsMaxX), 0, "0"},
  {"WmsMinY", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, WmsMinY), 0, "0"},
  {"WmsMaxY", TipoCampoConfiguracion::Real, offsetof(RegistroConfiguracion, WmsMaxY), 0, "0"},};

// Worked out from the array itself, so the count handed out by CamposConfiguracion cannot drift
// from the table.
constexpr int kNumeroCampos = static_cast<int>(sizeof kCampos / sizeof kCampos[0]);
// Stops the build when a row is added or lost, so the number has to be changed together with the
// table. It checks the count alone: a row with the wrong kind or offset passes, and so does a new
// record member that was given no row.
static_assert(kNumeroCampos == 126);

// Gives the address of a row's member: the start of the record plus the offset. It goes through
// char* because pointer arithmetic then counts in bytes; for the TolVertical row the result is the
// address of r.TolVertical. The caller must cast it to the type that the row's kind names.
char* Campo(RegistroConfiguracion& r, const CampoConfiguracion& c) { return reinterpret_cast<char*>(&r) + c.desplazamiento; }
// The same for a record that is only read, so that saving cannot change it through the pointer.
const char* Campo(const RegistroConfiguracion& r, const CampoConfiguracion& c) {
  return reinterpret_cast<const char*>(&r) + c.desplazamiento;
}

}  // namespace

// Hands out the table itself, not a copy. It lives as long as the program, must not be freed, and
// its valid indexes run from 0 to numero - 1, that is 0 to 125. The count travels separately
// because the pointer does not carry the array's length.
const CampoConfiguracion* CamposConfiguracion(int& numero) {
  numero = kNumeroCampos;
  return kCampos;
}

// Sets the default of each row that has one, whatever the user had chosen before. Records already
// in memory, gConfiguracion among them, keep their values until CargarConfiguracion is called on
// them.
int EscribirConfiguracionPorDefecto() {
  CFicheroConfiguracion store(gCarpetaDatos);
  // The test is on the pointer, not on the text behind it, so only a nullptr is passed over.
  // Numeric defaults are held as text and go through EscribirTexto like the others: "9600" for
  // EcosondaBaudios is handed over as those four characters, with no conversion here.
  for (const CampoConfiguracion& c : kCampos)
    if (c.porDefecto) store.EscribirTexto("", c.clave, c.porDefecto);
  // The calls above only hand values to the store object; the result of Grabar is what the caller
  // learns of the whole operation.
  return store.Grabar();
}

// A second name for the same operation, with the same result. It does not look whether settings
// exist already, so calling it on a store in use sets the defaults over them.
int CrearConfiguracionPorDefecto() { return EscribirConfiguracionPorDefecto(); }

// Saves the whole record, not just what changed: every row is set, including OrdenCodigos, which
// the defaults leave out. A record that was never loaded would therefore put its initial contents
// in place of the user's settings. Load first, change the members wanted, then save.
int EscribirConfiguracion(const RegistroConfiguracion& registro) {
  CFicheroConfiguracion store(gCarpetaDatos);
  for (const CampoConfiguracion& c : kCampos) {
    const char* p = Campo(registro, c);
    // There is no default branch: a new kind of field has to be added both here and in
    // CargarConfiguracion, otherwise its rows are silently passed over in one direction.
    switch (c.tipo) {
      // Reads a full double at the member's address. The cast holds only because the offset comes
      // from offsetof on a member of that type; a float there would be read together with the
      // bytes that follow it.
      case TipoCampoConfiguracion::Real: store.EscribirReal("", c.clave, *reinterpret_cast<const double*>(p)); break;
      // Likewise reads a whole int, so flags kept through this kind, such as MostrarTeclado, must
      // be int members and not bool.
      case TipoCampoConfiguracion::Entero: store.EscribirEntero("", c.clave, *reinterpret_cast<const int*>(p)); break;
      // strnlen stops at the array's size, so a text that fills its array without a closing zero
      // is not read beyond its end. The temporary string supplies the zero that c_str needs and
      // lives until the call returns. "COM" in a larger array gives a length of 3, and the bytes
      // after its zero are left out.
      case TipoCampoConfiguracion::Texto: store.EscribirTexto("", c.clave, std::string(p, strnlen(p, c.tamano)).c_str()); break;
    }
  }
  // Passed on unchanged, so the caller should look at it to learn how the saving went.
  return store.Grabar();
}

// Takes the record by value: the caller's record is copied whole at the call, and the copy is what
// gets saved. EscribirConfiguracion does the same work without that copy.
int GrabarConfiguracion(RegistroConfiguracion registro) { return EscribirConfiguracion(registro); }

// Fills the record member by member from the store, straight into the caller's object and not
// through a temporary, so the record is a mix of old and new values while the loop runs. Members
// without a row in the table are not touched. What the single reads return for numbers is not
// looked at here.
int CargarConfiguracion(RegistroConfiguracion& registro) {
  CFicheroConfiguracion store(gCarpetaDatos);
  for (const CampoConfiguracion& c : kCampos) {
    char* p = Campo(registro, c);
    switch (c.tipo) {
      // The store writes through this reference directly into the record, which is why the row's
      // kind must match the member exactly: eight bytes are at stake here, four for an int on this
      // platform.
      case TipoCampoConfiguracion::Real: store.LeerReal("", c.clave, *reinterpret_cast<double*>(p)); break;
      case TipoCampoConfiguracion::Entero: store.LeerEntero("", c.clave, *reinterpret_cast<int*>(p)); break;
      case TipoCampoConfiguracion::Texto: {
        std::string v;
        // The text goes through a string first because the stored value may be longer than the
        // array; c.tamano, the full size of the array, is the limit given for the copy. When
        // LeerTexto gives false the member keeps the text it had, so a record prepared with its
        // own values holds on to them for absent keys.
        if (store.LeerTexto("", c.clave, v)) plat::CopyBounded(p, c.tamano, v);
        break;
      }
    }
  }
  // The same result in every case, so it does not tell a full load from one that found no values.
  // A caller that needs to know must look at the members.
  return 1;
}

// A second name for CargarConfiguracion. The record is passed on by reference, so the caller's own
// object is filled, unlike GrabarConfiguracion, which works on a copy.
int LeerConfiguracion(RegistroConfiguracion& registro) { return CargarConfiguracion(registro); }
