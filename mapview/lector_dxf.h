#pragma once
// A DXF drawing held in memory as lines, its index of the entities the map
// takes, and the conversion of each indexed entity into its cache record.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct EntradaIndiceDxf {
  std::size_t inicio = 0;  // the line after the entry's opening pair
  std::size_t fin = 0;     // the first line of the pair that closes it
  int tipo = -1;           // TipoEntradaDxf
};

// Lines of the file without their line end. CR LF ends are taken as LF
// before anything is read, so offsets (and the layer names made of them)
// are those of the file's LF twin.
class CLectorDxf {
 public:
  void Asignar(std::string datos);
  // False at the end of the data (nothing read). An empty line is a value.
  bool Linea(std::string_view& linea);
  bool Par(int& codigo, std::string_view& valor);
  std::size_t Posicion() const { return pos_; }
  void Situar(std::size_t p) { pos_ = p; }
  std::size_t Tamano() const { return datos_.size(); }

 private:
  std::string datos_;
  std::size_t pos_ = 0;
};

// The whole file in one read into a buffer of its size (drawings and
// their caches run to 100 MB); false when it cannot be read.
bool LeerFicheroEntero(std::string_view ruta, std::string& datos);

// The C library's conversions of one value line; an empty or blank line is 0.
double NumeroDxf(std::string_view valor);
int EnteroDxf(std::string_view valor);

struct DibujoDxf {
  CLectorDxf lector;
  std::vector<EntradaIndiceDxf> indice;
  bool utf8 = false;  // texts of AC1021 and later
};

// 0 with the index built; 1 when neither section was found; 2 when nothing
// was indexed.
int IndexarDxf(DibujoDxf& dibujo);
// Appends the cache record of index entry i (never a VERTEX or an empty
// entry) to `salida`.
void ConvertirEntradaDxf(DibujoDxf& dibujo, std::size_t i, std::string& salida);
