// The observation viewer and its exports on a 100 000-point observation
// file, each beside a reference run in the same process:
// - the KML, the geographic list and the HTML report as written (each
//   should stay under 1 s in a release build);
// - the report's pieces appended by reopening the file for every piece, as
//   a writer that opens per write does, then put on the disk as the
//   report's rewrite is (the report should be at least 20 times faster);
// - the tree filled by the viewer's worker in batches (under 3 s), beside
//   inserts sent one by one from a worker and inserts made on the screen's
//   thread, measured on 140 000 items and scaled to the viewer's item
//   count (the viewer should be at least 10 times faster than one send an
//   item).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/exports/observation_exports.h"
#include "app/exports/observation_viewer.h"
#include "app/startup/resource_seeding.h"
#include "platform/automation/automation.h"
#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "platform/core/registry.h"
#include "platform/core/sync.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "project/current_job.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"

namespace {

constexpr int kPuntos = 100000;
constexpr int kHijosPunto = 13;
constexpr int kElementosReferencia = 140000;
const AvisosLectura kSinAvisos{};

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// A program folder with the catalogues and a job whose observation file
// holds kPuntos points.
bool Preparar() {
  static bool listo = [] {
    std::string raiz = (std::filesystem::temp_directory_path() / "fieldora-observations-bench").string();
    std::filesystem::remove_all(raiz);
    std::filesystem::create_directories(raiz);
    plat::SetRootFolder(raiz);
    plat::SetRegistryFile(raiz + "/registry.dat");
    if (SembrarCarpetaPrograma(std::string(FIELDORA_BIN_DIR) + "/resources") <= 0) return false;
    FijarCarpetasAplicacion("\\", "en");
    for (int n = 0; n < kFicherosMensajes; ++n) CargarCatalogoMensajes(n);
    CreateDirectory("\\Msl\\Obra");
    std::snprintf(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\Obra\\");
    std::snprintf(gFicheroGPS, sizeof gFicheroGPS, "\\Msl\\Obra\\Obra.gps");
    std::string texto;
    texto.reserve(static_cast<std::size_t>(kPuntos) * 160);
    char linea[400];
    for (int i = 0; i < kPuntos; ++i) {
      if (i % 1000 == 0) texto += "# base change " + std::to_string(i / 1000) + "\n";
      std::snprintf(linea, sizeof linea,
                    "P\t          _001_\t31/12/2026\t10:20:30\tBASE1\tP%d\t%14.8lf\t%14.8lf\t%8.3lf\t 2.000\t 1.4\t11\t 4\t"
                    "      0.012\t      0.021\tARB%d\t\\Msl\\Obra\\Obra.pun\tRTK\n",
                    i, 4025.0 + i * 1e-5, -341.0 - i * 1e-5, 600.0 + i * 1e-3, i % 7);
      texto += linea;
    }
    return plat::WriteFileAtomically(gFicheroGPS, texto);
  }();
  return listo;
}

void Exportacion(benchmark::State& state, const std::function<ResultadoExportacion()>& escribir) {
  if (!Preparar()) {
    state.SkipWithError("no program folder");
    return;
  }
  long puntos = 0;
  for (auto _ : state) puntos = escribir().puntos;
  state.counters["points"] = static_cast<double>(puntos);
}

void BM_ExportKml(benchmark::State& state) {
  Exportacion(state, [] { return EscribirKML(gFicheroGPS, "\\Msl\\Obra\\b.kml", "", false, kSinAvisos); });
}
BENCHMARK(BM_ExportKml)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportGeographicList(benchmark::State& state) {
  Exportacion(state, [] { return EscribirListaGeografica(gFicheroGPS, "\\Msl\\Obra\\b.w84", "", kSinAvisos); });
}
BENCHMARK(BM_ExportGeographicList)->Unit(benchmark::kMillisecond)->Iterations(3);

const std::vector<int> kTodos = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

void BM_ExportReport(benchmark::State& state) {
  Exportacion(state, [] { return EscribirInformeObservaciones(gFicheroGPS, "\\Msl\\Obra\\b.htm", kTodos, kSinAvisos); });
  const std::string texto = [] {
    std::string t;
    plat::ReadWholeFile("\\Msl\\Obra\\b.htm", t);
    return t;
  }();
  // The reference: the same page cut into the pieces the report writes (one
  // a row opening, cell or row end), each appended by opening the file anew.
  std::vector<std::string> piezas;
  for (std::size_t i = 0; i < texto.size();) {
    std::size_t f = texto.find("\n", texto.find("</", i));
    if (f == std::string::npos) f = texto.size() - 1;
    piezas.push_back(texto.substr(i, f + 1 - i));
    i = f + 1;
  }
  std::string real;
  plat::ResolvePath("\\Msl\\Obra\\ref.htm", real, plat::Resolve::Create);
  auto t0 = std::chrono::steady_clock::now();
  if (FILE* f = std::fopen(real.c_str(), "w")) std::fclose(f);
  for (const std::string& p : piezas) {
    FILE* f = std::fopen(real.c_str(), "a");
    if (!f) break;
    std::fwrite(p.data(), 1, p.size(), f);
    std::fclose(f);
  }
  // On the disk as the report's own rewrite leaves its page.
  if (int fd = ::open(real.c_str(), O_RDONLY); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  const double reabriendo = Segundos(t0);
  state.counters["pieces"] = static_cast<double>(piezas.size());
  state.counters["reopened_per_piece_s"] = reabriendo;
}
BENCHMARK(BM_ExportReport)->Unit(benchmark::kMillisecond)->Iterations(3);

// The viewer opened on the file under automation: the time until the tree
// is filled, then the two references on the same tree.
void BM_ViewerTree(benchmark::State& state) {
  if (!Preparar()) {
    state.SkipWithError("no program folder");
    return;
  }
  namespace ui = plat::automation;
  for (auto _ : state) {
    ui::Session sesion;
    double lleno = 0, desdeTrabajador = 0, enPantalla = 0;
    std::size_t elementos = 0;
    auto t0 = std::chrono::steady_clock::now();
    ui::Script s;
    s.Do([&] {
      lleno = Segundos(t0);
      HWND arbol = ui::Control(CDlgExportar::kIdArbol);
      elementos = static_cast<std::size_t>(SendMessage(arbol, TVM_GETCOUNT, 0, 0));
      SendMessage(arbol, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
      auto Insertar = [arbol](int n) {
        TVINSERTSTRUCT ins{};
        ins.hParent = TVI_ROOT;
        ins.hInsertAfter = TVI_LAST;
        ins.item.mask = TVIF_TEXT;
        char texto[] = "Latitude : 40\xB0 25' 0.0000'' N";
        ins.item.pszText = texto;
        for (int i = 0; i < n; ++i) SendMessage(arbol, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&ins));
      };
      auto t1 = std::chrono::steady_clock::now();
      HANDLE h = plat::StartThread([&] {
        Insertar(kElementosReferencia);
        return DWORD{0};
      });
      plat::ui::WaitPumping(h, INFINITE);
      CloseHandle(h);
      desdeTrabajador = Segundos(t1);
      SendMessage(arbol, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
      auto t2 = std::chrono::steady_clock::now();
      Insertar(kElementosReferencia);
      enPantalla = Segundos(t2);
    });
    s.ClickAt(228, 10);
    ui::Run(std::move(s));
    {
      CDlgExportar dlg("", nullptr);
      dlg.DoModal();
    }
    state.SetIterationTime(lleno);
    const double escala = static_cast<double>(elementos) / kElementosReferencia;
    state.counters["items"] = static_cast<double>(elementos);
    state.counters["one_send_per_item_scaled_s"] = desdeTrabajador * escala;
    state.counters["ui_thread_inserts_scaled_s"] = enPantalla * escala;
    state.counters["ref_140000_from_worker_s"] = desdeTrabajador;
    state.counters["ref_140000_on_ui_thread_s"] = enPantalla;
  }
}
BENCHMARK(BM_ViewerTree)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
