#include <signal.h>
#include <sys/resource.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "platform/testing/unreadable_file.h"
#include "platform/testing/write_faults.h"
#include "project/data_files.h"
#include "project/drawing_list.h"
#include "project/field_reader.h"
#include "project/storage_cards.h"
#include "project/tests/project_fixture.h"
#include "road/punto_transversal.h"
#include "shell/geometry/registro_eje.h"

namespace {

using Datos = ProyectoTest;

const char* kPuntos = "\\Msl\\Obra\\P.pun";
const std::string kTresPuntos = "P1 1.000 1.000 1.000 A \n* comment\nP2 2 2 2 B\n\nshrt\nP3 3 3 3 C \n";

int PorNombre(const void* a, const void* b) {
  return plat::CompareNoCase(static_cast<const RegistroBase*>(a)->Nombre, static_cast<const RegistroBase*>(b)->Nombre);
}

TEST_F(Datos, RecordLinesAreCountedReadAndDeletedByTheSameRule) {
  root_.Write(kPuntos, kTresPuntos);
  EXPECT_EQ(ContarRegistrosFichero(kPuntos), 3);
  char linea[kLongitudLineaDatos];
  ASSERT_EQ(LeerLineaRegistro(linea, kPuntos, 2), 1);
  EXPECT_STREQ(linea, "P3 3 3 3 C \n");
  RegistroPunto p;
  ASSERT_EQ(LeerRegistroFichero(kPuntos, kDatosPunto, &p, 1), 1);
  EXPECT_STREQ(p.Nombre, "P2");
  EXPECT_EQ(LeerRegistroFichero(kPuntos, kDatosPunto, &p, 3), 0);
  EXPECT_EQ(LeerRegistroFichero(kPuntos, kDatosPunto, &p, -1), 0);
  EXPECT_EQ(LeerRegistroFichero(kPuntos, 7, &p, 0), 1) << "no record kind: reported done, untouched";
  EXPECT_EQ(ContarRegistrosFichero("\\Msl\\Obra\\none.pun"), -1);

  ASSERT_EQ(BorrarRegistroFichero(kPuntos, 1), 1);
  EXPECT_EQ(root_.Read(kPuntos), "P1 1.000 1.000 1.000 A \n* comment\n\nshrt\nP3 3 3 3 C \n");
  EXPECT_EQ(BorrarRegistroFichero(kPuntos, 2), 0);
  EXPECT_EQ(BorrarRegistroFichero(kPuntos, -1), 0);

  // Line ends from office software and a last line without its line end.
  root_.Write(kPuntos, "P1 1 1 1 A\r\nP2 2 2 2 B");
  EXPECT_EQ(ContarRegistrosFichero(kPuntos), 2);
  ASSERT_EQ(LeerRegistroFichero(kPuntos, kDatosPunto, &p, 0), 1);
  EXPECT_STREQ(p.Codigo, "A");
  RegistroPunto nuevo;
  std::strcpy(nuevo.Nombre, "P3");
  ASSERT_EQ(AnadirRegistroFichero(kPuntos, kDatosPunto, &nuevo), 1);
  EXPECT_EQ(root_.Read(kPuntos), "P1 1 1 1 A\r\nP2 2 2 2 B\nP3 0.000 0.000 0.000  \n");

  root_.Write("\\Msl\\Obra\\vacio.pun", "");
  EXPECT_EQ(LeerRegistroFichero("\\Msl\\Obra\\vacio.pun", kDatosPunto, &p, 0), 0);
  EXPECT_EQ(FicheroSinDatos("\\Msl\\Obra\\vacio.pun"), 1);
  root_.Write("\\Msl\\Obra\\nl.pun", "\n");
  EXPECT_EQ(FicheroSinDatos("\\Msl\\Obra\\nl.pun"), 0);
  EXPECT_EQ(FicheroSinDatos("\\Msl\\Obra\\none.pun"), -1);
}

// An added point is whole or absent after a crash or on a full disk, and
// the file before it is never touched.
TEST_F(Datos, AddedRecordsAreWholeOrAbsent) {
  const std::string antes = "P1 1 1 1 A\nP2 2 2 2 B";  // no line end after the last
  RegistroPunto nuevo;
  std::strcpy(nuevo.Nombre, "P3");
  const std::string completo = antes + "\nP3 0.000 0.000 0.000  \n";
  for (std::size_t limite : {antes.size(), antes.size() + 1, antes.size() + 10, completo.size() - 1}) {
    SCOPED_TRACE(limite);
    root_.Write(kPuntos, antes);
    {
      plat::testing::FileSizeLimit disco(limite);
      EXPECT_EQ(AnadirRegistroFichero(kPuntos, kDatosPunto, &nuevo), 0);
    }
    EXPECT_EQ(root_.Read(kPuntos), antes);
    plat::testing::KilledAfterBytes(limite, [&] { AnadirRegistroFichero(kPuntos, kDatosPunto, &nuevo); });
    EXPECT_EQ(root_.Read(kPuntos), antes);
    EXPECT_EQ(ContarRegistrosFichero(kPuntos), 2);
  }
  ASSERT_EQ(AnadirRegistroFichero(kPuntos, kDatosPunto, &nuevo), 1);
  EXPECT_EQ(root_.Read(kPuntos), completo);
}

// Making an empty file where one exists (an existence check that failed for
// another reason) fails and keeps what it holds.
TEST_F(Datos, AnEmptyFileIsNeverMadeOverAnExistingOne) {
  root_.Write(kPuntos, kTresPuntos);
  EXPECT_EQ(CrearFicheroVacio(kPuntos), 0);
  EXPECT_EQ(CrearFicheroVacio("\\MSL\\OBRA\\p.PUN"), 0);
  EXPECT_EQ(root_.Read(kPuntos), kTresPuntos);
  EXPECT_EQ(CrearFicheroVacio("\\Msl\\Obra\\nuevo.res"), 1);
  EXPECT_EQ(FicheroSinDatos("\\Msl\\Obra\\nuevo.res"), 1);
}

TEST_F(Datos, InsertionKeepsOrderOrAddsPointsLast) {
  const char* bases = "\\Msl\\Obra\\B.bse";
  RegistroBase b;
  std::strcpy(b.Nombre, "M2");
  b.Escala = 1;
  ASSERT_EQ(InsertarRegistroOrdenado(bases, kDatosBase, sizeof b, &b, PorNombre), 1);  // a new file
  EXPECT_EQ(root_.Read(bases), "M2 0.000 0.000 0.000 1.00000000 \n");
  root_.Write(bases, "A1 1 1 1 1 x\n* note\nC3 3 3 3 1\nbroken line\n");
  ASSERT_EQ(InsertarRegistroOrdenado(bases, kDatosBase, sizeof b, &b, PorNombre), 1);
  EXPECT_EQ(root_.Read(bases),
            "A1 1.000 1.000 1.000 1.00000000 x\nC3 3.000 3.000 3.000 1.00000000 \nM2 0.000 0.000 0.000 1.00000000 \n");
  EXPECT_EQ(ExisteRegistroFichero(bases, kDatosBase, &b), 1);
  std::strcpy(b.Nombre, "c3");
  EXPECT_EQ(ExisteRegistroFichero(bases, kDatosBase, &b), 1);
  std::strcpy(b.Nombre, "Z9");
  EXPECT_EQ(ExisteRegistroFichero(bases, kDatosBase, &b), 0);
  EXPECT_EQ(InsertarRegistroOrdenado(bases, kDatosBase, sizeof b - 1, &b, PorNombre), 0) << "wrong record size";

  root_.Write(kPuntos, "3 0 0 0 \n1 0 0 0 \n2 0 0 0 \n");
  RegistroPunto p;
  std::strcpy(p.Nombre, "0");
  ASSERT_EQ(InsertarRegistroOrdenado(kPuntos, kDatosPunto, sizeof p, &p, PorNombre), 1);
  EXPECT_EQ(root_.Read(kPuntos),
            "3 0.000 0.000 0.000  \n1 0.000 0.000 0.000  \n2 0.000 0.000 0.000  \n0 0.000 0.000 0.000  \n");

  const char* secciones = "\\Msl\\Obra\\S.tra";
  root_.Write(secciones, "20 -5 100 BORDE\n10 0 99 EJE\n");
  PuntoTransversal t;
  t.PK = 15;
  t.Desplazamiento = 2;
  t.Cota = 98;
  ASSERT_EQ(InsertarRegistroOrdenado(secciones, kDatosTransversal, sizeof t, &t, CompararPuntosTransversal), 1);
  EXPECT_EQ(root_.Read(secciones), "  10.000    0.000   99.000 EJE\n  15.000    2.000   98.000 \n  20.000   -5.000  100.000 BORDE\n");

  const char* eje = "\\Msl\\Obra\\E.eje";
  root_.Write(eje, "0 100 200 50 0 0\n100 150 250 50 0 0\n");
  RegistroEje r;
  ASSERT_EQ(LeerRegistroFichero(eje, kDatosEje, &r, 1), 1);
  EXPECT_EQ(r.PK, 100.0);
  EXPECT_EQ(ExisteRegistroFichero(eje, kDatosEje, &r), 1);
}

TEST_F(Datos, AFailedRewriteKeepsTheFileByteForByte) {
  const char* bases = "\\Msl\\Obra\\B.bse";
  std::string original;
  for (int i = 0; i < 40; ++i) original += "B" + std::to_string(100 + i) + " 1 2 3 1 code\n";
  root_.Write(bases, original);
  RegistroBase b;
  std::strcpy(b.Nombre, "B000");
  // Writing past a small file-size limit fails as a full disk would.
  signal(SIGXFSZ, SIG_IGN);
  rlimit antes{};
  getrlimit(RLIMIT_FSIZE, &antes);
  rlimit limite = antes;
  limite.rlim_cur = 256;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  int insertado = InsertarRegistroOrdenado(bases, kDatosBase, sizeof b, &b, PorNombre);
  int borrado = BorrarRegistroFichero(bases, 0);
  int copiado = CopiarFicheroTexto(bases, "\\Msl\\Obra\\copia.bse");
  setrlimit(RLIMIT_FSIZE, &antes);
  EXPECT_EQ(insertado, 0);
  EXPECT_EQ(borrado, 0);
  EXPECT_EQ(copiado, 0);
  EXPECT_EQ(root_.Read(bases), original);
  // Nothing half-written is left beside it.
  WIN32_FIND_DATA d{};
  HANDLE h = FindFirstFile("\\Msl\\Obra\\*.*", &d);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  int ficheros = 0;
  do ++ficheros;
  while (FindNextFile(h, &d));
  FindClose(h);
  EXPECT_EQ(ficheros, 1);
}

// A section point inserted into a file that cannot be read would leave the
// file holding that point alone: the insert is refused and the file kept.
TEST_F(Datos, ASectionPointIsNotInsertedIntoAFileThatCannotBeRead) {
  const char* secciones = "\\Msl\\Obra\\S.tra";
  const std::string original = "10 0 99 EJE\r\n20 -5 100 BORDE\r\n";
  root_.Write(secciones, original);
  PuntoTransversal t;
  t.PK = 15;
  {
    plat::testing::UnreadableFile bloqueo(root_, secciones);
    if (!bloqueo.Effective()) GTEST_SKIP() << "the file stays readable here";
    EXPECT_EQ(InsertarRegistroOrdenado(secciones, kDatosTransversal, sizeof t, &t, CompararPuntosTransversal), 0);
  }
  EXPECT_EQ(root_.Read(secciones), original);
}

TEST_F(Datos, FieldReaderAndPlainFileOperations) {
  root_.Write("\\Msl\\c.txt", "A;B;;C\r\n\n7;x\n");
  LectorCampos l("\\Msl\\c.txt", ";");
  ASSERT_EQ(l.SiguienteLinea(), 1);
  EXPECT_EQ(l.ContarCampos(), 3);
  char t[8];
  EXPECT_EQ(l.LeerTexto(t, sizeof t), 1);
  EXPECT_STREQ(t, "A");
  EXPECT_STREQ(l.SiguienteCampo(), "B");
  EXPECT_STREQ(l.SiguienteCampo(), "C");
  EXPECT_EQ(l.Errores(), 0);
  EXPECT_EQ(l.SiguienteCampo(), nullptr);
  EXPECT_EQ(l.Errores(), 1);
  ASSERT_EQ(l.SiguienteLinea(), 1);
  EXPECT_EQ(l.ContarCampos(), 0);
  ASSERT_EQ(l.SiguienteLinea(), 1);
  int n = 0;
  EXPECT_EQ(l.LeerEntero(n), 1);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(l.SiguienteLinea(), 0);
  LectorCampos nada("\\Msl\\none.txt", ";");
  EXPECT_EQ(nada.Errores(), 1);
  EXPECT_EQ(nada.SiguienteLinea(), 0);

  EXPECT_EQ(ExisteFichero(""), 0);
  EXPECT_EQ(CrearFicheroVacio("\\Msl\\e.txt"), 1);
  EXPECT_EQ(ExisteFichero("\\Msl\\e.txt"), 1);
  EXPECT_EQ(CopiarFicheroTexto("\\Msl\\c.txt", "\\Msl\\e.txt"), 1);
  EXPECT_EQ(root_.Read("\\Msl\\e.txt"), root_.Read("\\Msl\\c.txt"));
  EXPECT_EQ(CopiarLineasSinRegistro("\\Msl\\c.txt", "\\Msl\\f.txt", 0), 1);
  EXPECT_EQ(root_.Read("\\Msl\\f.txt"), "\n7;x\n");
  EXPECT_EQ(RenombrarFichero("\\Msl\\f.txt", "\\Msl\\g.txt"), 1);
  EXPECT_EQ(BorrarFichero("\\Msl\\g.txt"), 1);
  EXPECT_EQ(ExisteFichero("\\Msl\\g.txt"), 0);
  EXPECT_EQ(BorrarFichero("\\Msl\\g.txt"), 0);
}

TEST_F(Datos, StorageCardsAndTheDrawingList) {
  std::string escribible = root_.path() + "-card1", soloLectura = root_.path() + "-card2";
  std::filesystem::create_directories(escribible);
  std::filesystem::create_directories(soloLectura);
  std::filesystem::permissions(soloLectura, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root may write anywhere: the probe folder's name taken by a file makes the card refuse it the same way.
  if (::access(soloLectura.c_str(), W_OK) == 0) {
    std::filesystem::permissions(soloLectura, std::filesystem::perms::owner_all);
    std::ofstream(soloLectura + "/t1m2p3") << "x";
  }
  plat::SetStorageCards({{"Storage Card", escribible}, {"Tarjeta2", soloLectura}});
  EXPECT_EQ(ComprobarTarjetaAlmacenamiento("\\storage card\\Obras\\a.prj"), 1);
  EXPECT_EQ(ComprobarTarjetaAlmacenamiento("\\Tarjeta2\\a.prj"), 0);
  EXPECT_EQ(ComprobarTarjetaAlmacenamiento("\\Msl\\a.prj"), 0);
  EXPECT_EQ(ComprobarTarjetaAlmacenamiento("a.prj"), 0);
  CVectorBloques<TextoNombre> tarjetas;
  EXPECT_EQ(ListarTarjetasAlmacenamiento(tarjetas), 1);
  ASSERT_EQ(tarjetas.Numero(), 1);
  EXPECT_STREQ(tarjetas[0], "Storage Card");
  EXPECT_FALSE(std::filesystem::exists(escribible + "/t1m2p3")) << "the probe is removed again";
  plat::SetStorageCards({});
  std::filesystem::permissions(soloLectura, std::filesystem::perms::owner_all);
  std::filesystem::remove_all(escribible);
  std::filesystem::remove_all(soloLectura);

  struct Caso {
    const char* lista;
    int encontrado;
    const char* dibujo;
    std::vector<std::string> otros;
  } casos[] = {
      {"plano.dxf,foto.jpg\nmas.dxf", 1, "plano.dxf", {"foto.jpg", "mas.dxf"}},
      {"foto.jpg,plano.dxf", 0, "", {"foto.jpg", "plano.dxf"}},
      {"a.FLX", 1, "a.FLX", {}},
      {"", 0, "", {}},
  };
  for (const Caso& c : casos) {
    char dibujo[TextoNombre::Capacidad()] = "";
    int encontrado = 0;
    CVectorBloques<TextoNombre> otros;
    SepararCartografia(c.lista, dibujo, encontrado, otros);
    EXPECT_EQ(encontrado, c.encontrado) << c.lista;
    EXPECT_STREQ(dibujo, c.dibujo) << c.lista;
    std::vector<std::string> o;
    for (int i = 0; i < otros.Numero(); ++i) o.push_back(otros[i].t);
    EXPECT_EQ(o, c.otros) << c.lista;
  }
}

}  // namespace
