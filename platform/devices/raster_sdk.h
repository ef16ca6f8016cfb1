#pragma once
// Georeferenced JPEG 2000 images in the shape of the raster SDK the map
// calls: open a file (it stays open), read its information, set a world view
// at a pixel size, read it and draw it into a device context. A read decodes
// only the cells under the view, at the coarsest resolution level that still
// fills the requested pixels. Georeferencing comes from the GeoJP2 box or
// the GMLJP2 box; units, datum and projection names from the EPSG code.
// ECW files are not read (no free decoder exists).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/types.h"

using NCSError = int;
inline constexpr NCSError NCS_SUCCESS = 0;
inline constexpr NCSError NCS_FILE_OPEN_FAILED = 1;
inline constexpr NCSError NCS_FILE_INVALID = 2;      // not a JPEG 2000 image
inline constexpr NCSError NCS_DECODE_FAILED = 3;     // damaged or unsupported coding
inline constexpr NCSError NCS_FILE_TOO_LARGE = 4;    // header sizes past what is decoded
inline constexpr NCSError NCS_INVALID_PARAMETER = 5;  // a view or read the image cannot give
inline constexpr NCSError NCS_ECW_UNSUPPORTED = 6;
inline constexpr NCSError NCS_NO_GEOREFERENCE = 7;

enum CellSizeUnits : int { ECW_CELL_UNITS_INVALID = 0, ECW_CELL_UNITS_METERS = 1, ECW_CELL_UNITS_DEGREES = 2,
                           ECW_CELL_UNITS_FEET = 3 };

struct NCSFileViewFileInfo {
  std::uint32_t nSizeX = 0;  // cells of the full image
  std::uint32_t nSizeY = 0;
  std::uint16_t nBands = 0;
  CellSizeUnits eCellSizeUnits = ECW_CELL_UNITS_INVALID;
  double fCellIncrementX = 0.0;  // world units a cell, x
  double fCellIncrementY = 0.0;  // negative for rows running south
  double fOriginX = 0.0;         // outer corner of the first cell
  double fOriginY = 0.0;
  std::string szDatum;
  std::string szProjection;
  int nEpsg = 0;
};

// What the last read decoded, for diagnostics and tests.
struct NCSReadReport {
  int level = 0;                      // resolution level: cells are 2^level file cells each way
  std::uint32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // file cells decoded (x1, y1 exclusive)
  int width = 0, height = 0;          // decoded cells
  long reads = 0;                     // decodes since the file was opened
};

class CNCSFile {
 public:
  CNCSFile();
  virtual ~CNCSFile();
  CNCSFile(const CNCSFile&) = delete;
  CNCSFile& operator=(const CNCSFile&) = delete;

  // path: a program path. The file stays open until Close.
  NCSError Open(const char* path, bool progressive, bool write);
  NCSError Close(bool freeCache);
  const NCSFileViewFileInfo* GetFileInfo() const { return open_ ? &info_ : nullptr; }
  int NumberOfBands() const { return open_ ? info_.nBands : 0; }

  // The view to read next: bands (indices of the file's components; at
  // most three used), its size in pixels and its world corners.
  NCSError SetView(int nBands, const int* bandList, int width, int height, double tlx, double tly, double brx,
                   double bry);

  struct Impl;

 protected:
  std::unique_ptr<Impl> impl_;
  NCSFileViewFileInfo info_;
  bool open_ = false;
};

class CNCSRenderer : public CNCSFile {
 public:
  CNCSRenderer();
  ~CNCSRenderer() override;

  // Decodes the view set last; the pixel size must be the view's.
  NCSError ReadImage(int width, int height);
  // Draws what was read into rect, its world corners those given (the
  // view's); cells land where their world corners fall, clipped to rect.
  NCSError DrawImage(HDC dc, const RECT* rect, double tlx, double tly, double brx, double bry);
  const NCSReadReport& LastRead() const { return report_; }
  static void ShutDown() {}

 private:
  NCSReadReport report_;
  bool read_ = false;
};

// A short English text of the code (diagnostics).
const char* NCSGetErrorText(NCSError code);

// The most cells a read decodes, and the largest image side accepted.
inline constexpr std::uint64_t kNcsMaxDecodedCells = 64ull * 1024 * 1024;
