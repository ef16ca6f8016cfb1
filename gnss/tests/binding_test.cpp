/*
 * Checks how a driver name becomes a library path, how that library is loaded, called and
 * unloaded, and how the serial ports are listed from the registry. The path functions need the
 * driver's folder to exist, so the tests create it with Carpeta first. After a load the GPS
 * functions pass their calls to the object held by gEnlaceDriverGPS; after a failed load or an
 * unload that object is null.
 */
#include <cstring>
#include <string>
#include <vector>

#include "gnss/tests/gnss_fixture.h"
#include "shell/message_catalogue.h"

namespace {

using Binding = GnssTest;

// The name appears twice in the path, in the folder and in the file, behind the prefix of its
// kind: "x" as ES gives \\Dvc\\ES_x\\ES_x.dll. Separators, dots, blanks and signs such as ';' or
// '%' are refused, so a name cannot lead out of its folder.
TEST_F(Binding, DriverNamesArePlainAndTheirFolderMustExist) {
  Carpeta("GPS_DRAVON");
  Carpeta("LD_Leica-2");
  Carpeta("ES_x");
  struct Case {
    int (*ruta)(char*, const char*);
    const char* nombre;
    const char* esperado;  // empty: refused
  } cases[] = {
      {RutaDriverGPS, "DRAVON", "\\Dvc\\GPS_DRAVON\\GPS_DRAVON.dll"},
      {RutaDriverGPS, "dravon", "\\Dvc\\GPS_dravon\\GPS_dravon.dll"},  // folders ignore case
      {RutaDriverDistanciometro, "Leica-2", "\\Dvc\\LD_Leica-2\\LD_Leica-2.dll"},
      {RutaDriverSonda, "x", "\\Dvc\\ES_x\\ES_x.dll"},
      {RutaDriverGPS, "OTHER", ""},          // no folder
      {RutaDriverGPS, "", ""},
      {RutaDriverGPS, "..\\DRAVON", ""},
      {RutaDriverGPS, "DRAVON\\..\\x", ""},
      {RutaDriverGPS, "DRA VON", ""},
      {RutaDriverGPS, "DRAVON;rm", ""},
      {RutaDriverGPS, "a/b", ""},
      {RutaDriverGPS, "%s%n", ""},
      {RutaDriverSonda, "DRAVON", ""},       // the folder of another kind
  };
  for (const auto& c : cases) {
    // The buffer starts with text in it, to show that a refusal empties it and does not just
    // return 0.
    char ruta[kLongitudRutaDriver] = "junk";
    EXPECT_EQ(c.ruta(ruta, c.nombre), c.esperado[0] ? 1 : 0) << c.nombre;
    EXPECT_STREQ(ruta, c.esperado) << c.nombre;
  }
}

TEST_F(Binding, TheProgramLoadsTheBuiltDriverAndForwardsToIt) {
  // The default make in gConfiguracion is looked up under this folder, so it must exist before the
  // path is asked for.
  Carpeta("GPS_Generic");
  char ruta[kLongitudRutaDriver];
  ASSERT_EQ(RutaDriverGPS(ruta, gConfiguracion.GpsMarca), 1) << "the default make";
  ASSERT_EQ(GPSCargarDriver(ruta), 1);
  ASSERT_TRUE(gEnlaceDriverGPS.Cargado());
  // Fatal, because the object is used directly further down.
  ASSERT_NE(gEnlaceDriverGPS.Objeto(), nullptr);
  char base[257], movil[257];
  ASSERT_EQ(GPSNombresRoles(base, movil), 1);
  EXPECT_STREQ(base, "Base");
  EXPECT_STREQ(movil, "Rover");
  CVectorBloques<TextoNombre> formatos;
  ASSERT_EQ(GPSFormatosCorreccion(&formatos), 1);
  std::vector<std::string> got;
  for (int i = 0; i < formatos.Numero(); ++i) got.push_back(formatos[i].t);
  EXPECT_EQ(got, (std::vector<std::string>{"CMR", "CMR+", "RTCM", "RTCM30", "RTCA"}));
  EXPECT_EQ(GPSPermiteBateria(), 1);
  // The line goes straight into the driver object, without a port. The 4 after the longitude is
  // the GGA quality for a fixed RTK solution, which the forwarding call below must report from the
  // same object.
  gEnlaceDriverGPS.Objeto()->ProcesarLinea("$GPGGA,1,4807.038,N,01131.000,E,4,08,0.9,545.4,M,46.9,M,,*7E\r");
  int code = 0;
  EXPECT_EQ(GPSTipoSolucion(&code), 1);
  EXPECT_EQ(code, kSolucionFija);
  EXPECT_TRUE(Cajas().empty());
  EXPECT_EQ(gEnlaceDriverGPS.Descargar(), 1);
  EXPECT_EQ(gEnlaceDriverGPS.Objeto(), nullptr);
  // With the driver unloaded the call answers 0 and does not touch the object that has gone.
  EXPECT_EQ(GPSTipoSolucion(&code), 0);
}

TEST_F(Binding, LibrariesThatAreNoDriverAreRefused) {
  // The folder exists, so the refusals come from the library or its path and not from a missing
  // folder.
  Carpeta("GPS_X");
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {
      {"missing file", "\\Dvc\\GPS_X\\GPS_X.dll"},
      {"no driver object", "\\Dvc\\GPS_X\\TestPlugin.dll"},
      {"empty path", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GPSCargarDriver(c.path), 0) << c.name;
    EXPECT_FALSE(gEnlaceDriverGPS.Cargado()) << c.name;
    EXPECT_EQ(gEnlaceDriverGPS.Objeto(), nullptr) << c.name;
    // Each failed load shows exactly one box. Reading the list empties it, so a box from one round
    // is not counted in the next.
    EXPECT_EQ(Cajas(), std::vector<std::string>{"No se carga la DLL"}) << c.name;
  }
}

TEST_F(Binding, LoadingStartsTheDriverOnceAndRebindsCleanly) {
  ControlGPSPrueba* d = Prueba();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->iniciado, 1);
  // Binding again unloads first and starts the driver once more.
  ControlGPSPrueba* otra = Prueba();
  ASSERT_NE(otra, nullptr);
  // The count is 1 and not 2 because the second binding has a new object. The first pointer is not
  // used again, as its driver has been unloaded.
  EXPECT_EQ(otra->iniciado, 1);
}

TEST_F(Binding, SerialPortsFromTheRegistry) {
  struct Entrada {
    const char* clave;
    const char* nombre;
    const char* driver;
  } entradas[] = {
      {"Drivers\\Active\\03", "COM3:", "Drivers\\Serial\\A"},
      {"Drivers\\Active\\12", "BSP1:", ""},
      {"Drivers\\Active\\05", "USB1:", "Drivers\\Usb"},  // neither COM nor BSP
      {"Drivers\\Active\\7", "COM7:", ""},               // one digit: looked for as "07"
  };
  // The lengths include the closing zero, as REG_SZ values need: "COM3:" is stored with 6 bytes.
  for (const auto& e : entradas) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, e.clave, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, "Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(e.nombre),
                  static_cast<DWORD>(std::strlen(e.nombre) + 1));
    RegSetValueEx(key, "Key", 0, REG_SZ, reinterpret_cast<const BYTE*>(e.driver),
                  static_cast<DWORD>(std::strlen(e.driver) + 1));
    RegCloseKey(key);
  }
  // The key that the COM3 entry names in its "Key" value; the friendly name and the prefix of that
  // port are read from here.
  HKEY key;
  ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Drivers\\Serial\\A", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                           nullptr),
            ERROR_SUCCESS);
  RegSetValueEx(key, "friendlyname", 0, REG_SZ, reinterpret_cast<const BYTE*>("Cable"), 6);
  RegSetValueEx(key, "Prefix", 0, REG_SZ, reinterpret_cast<const BYTE*>("COM"), 4);
  RegCloseKey(key);
  CVectorBloques<PuertoCOM> puertos;
  ASSERT_EQ(ListarPuertosCOM(&puertos), 1);
  // Two of the four entries remain. BSP1 names no driver key and is listed all the same. The size
  // is fatal because index 1 is read below.
  ASSERT_EQ(puertos.Numero(), 2);
  EXPECT_STREQ(puertos[0].nombre, "COM3:");
  EXPECT_STREQ(puertos[0].nombreAmigable, "Cable");
  EXPECT_STREQ(puertos[0].prefijo, "COM");
  EXPECT_STREQ(puertos[1].nombre, "BSP1:");
}

}  // namespace
