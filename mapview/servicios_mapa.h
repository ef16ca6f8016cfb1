#pragma once
// What the shell and the job data ask of the map view and drawing outside
// its screens: drawing kinds for the loader, the profile exaggeration, the
// DXF cache converter and the raster checks.
#include <cstddef>

// Kinds of job data the drawing loader puts on a map, in the order listed;
// the modifiers load nothing by themselves.
enum TipoCargaDibujo : int {
  kCargaPuntos = 0,
  kCargaNada = 1,  // accepted and skipped
  kCargaEje = 2,
  kCargaCartografia = 3,
  kCargaModificadorSeccionActual = 4,
  kCargaModificadorLineasCodigo = 6,
  kCargaModificadorLineasSeccion = 7,
  kCargaSuperficie = 8,
  kCargaPerfilLongitudinal = 9,
  kCargaPeraltes = 10,
  kCargaImagenes = 11,
  kCargaPerfilSuperficie = 12,
  kCargaPerfilRasante = 13,
  kCargaCodigoSeccion = 14,
  kCargaModificadorPerfilCodificado = 16,
  kCargaShapes = 17,
  kCargaWms = 18,
};

// Vertical exaggeration of profile views (5 at start).
extern int gExageracionVertical;

class CVistaMapa;
class CWnd;
class CProgressCtrl;

class CImportadorDxf {
 public:
  // Reads the drawing's binary cache into layers of the view, telling its
  // steps in the dialog's text item and bar; 1 when the cache was read, 0
  // when it cannot be opened (nothing changed).
  int CargarCache(const char* rutaDxf, CVistaMapa& vista, CWnd* dialogo, int idTexto, CProgressCtrl* barra);
  // Converts the DXF file into its binary cache beside it (the path with its
  // last three characters replaced by "bin"); 1, or 0 with a displayable text.
  int Importar(const char* rutaDxf, char* error);
};

class CDC;

// Error buffers of the raster operations below hold at least this many bytes.
inline constexpr std::size_t kTamanoErrorImagen = 512;
// Decodes the whole image to validate it; 1 with its pixel size, 0 with a text.
int LeerDimensionesJpeg(int* ancho, int* alto, char* error, const char* rutaJpeg);
// Decodes the image and copies it at full size to (0, 0) of the surface.
int DibujarJpeg(CDC* dc, char* error, const char* rutaJpeg);
// The six values of a world file: cell size x, the two rotation terms and
// cell size y as absolute values (negativa 1 when the cell size y was
// negative, rows running down), then x and y of the centre of the first
// cell as read; 1 when all were read.
int LeerFicheroMundo(double* a, double* d, double* b, double* e, double* c, double* f, int* negativa, char* error,
                     const char* rutaMundo);
// Accepts an image only when its cell units are metres; ECW is refused.
int ComprobarImagenEcw(char* error, const char* ruta);
