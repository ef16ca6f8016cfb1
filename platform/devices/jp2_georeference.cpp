/*
 * Walks the boxes of a JPEG 2000 file to find its codestream and its position on the ground.
 * ReadBoxes drives the rest: it hands a matching uuid box to ParseGeoJp2 and the XML that FindGml
 * digs out of association boxes to ParseGmlJp2, then prefers the first result over the second.
 * DescribeEpsg finally turns the code into units and names through PROJ. The box readers share the
 * file position, so whoever reads contents must seek to the next box afterwards.
 */
#include "platform/devices/jp2_georeference.h"

#include <geotiff/geotiff.h>
#include <geotiff/geovalues.h>
#include <geotiff/xtiffio.h>
#include <proj.h>
#include <tinyxml.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <sstream>
#include <vector>

namespace plat::jp2 {
namespace {

constexpr unsigned char kGeoJp2Uuid[16] = {0xb1, 0x4b, 0xf8, 0xbd, 0x08, 0x3d, 0x4b, 0x43,
                                           0xa5, 0xae, 0x8c, 0xd7, 0xd5, 0xa6, 0xce, 0x03};
// Boxes holding georeferencing are small; larger ones are not read.
constexpr std::uint64_t kMaxMetadataBox = 16u * 1024u * 1024u;

// Builds the big-endian value byte by byte, so the host's byte order does not matter. A short read
// gives false and leaves v alone.
bool ReadU32(FILE* f, std::uint32_t& v) {
  unsigned char b[4];
  if (std::fread(b, 1, 4, f) != 4) return false;
  v = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
  return true;
}

struct Box {
  std::uint32_t type = 0;
  long long start = 0;    // contents
  long long length = 0;   // contents; -1: to the end of the file
};

// Reads the box header at the current position and leaves the file at the contents. A box at
// offset 100 with length 20 gives start 108 and length 12. Length 1 means that a 64-bit length
// follows, making the header 16 bytes; length 0 means the box runs to the end of its parent or of
// the file. A negative end stands for no parent limit.
bool NextBox(FILE* f, long long end, Box& box) {
  const long long at = ftello(f);
  if (end >= 0 && at + 8 > end) return false;
  std::uint32_t len32 = 0, type = 0;
  if (!ReadU32(f, len32) || !ReadU32(f, type)) return false;
  long long header = 8, len = len32;
  if (len32 == 1) {
    std::uint32_t hi = 0, lo = 0;
    if (!ReadU32(f, hi) || !ReadU32(f, lo)) return false;
    len = static_cast<long long>((std::uint64_t{hi} << 32) | lo);
    header = 16;
  }
  box.type = type;
  box.start = at + header;
  if (len32 == 0) {
    box.length = end >= 0 ? end - box.start : -1;
  } else {
    // The stored length includes the header, so a smaller one is malformed. This also catches
    // 64-bit lengths that turned negative in the cast, and keeps the walk from ever stepping
    // backwards.
    if (len < header) return false;
    box.length = len - header;
    // A child box may not reach past its parent.
    if (end >= 0 && box.start + box.length > end) return false;
  }
  return true;
}

// Packs four characters the way ReadU32 reads a type: "jp2c" becomes 0x6A703263.
constexpr std::uint32_t Tag(const char (&s)[5]) {
  return (std::uint32_t(static_cast<unsigned char>(s[0])) << 24) | (std::uint32_t(static_cast<unsigned char>(s[1])) << 16) |
         (std::uint32_t(static_cast<unsigned char>(s[2])) << 8) | std::uint32_t(static_cast<unsigned char>(s[3]));
}

bool ReadContents(FILE* f, const Box& b, std::string& out) {
  // The limit is tested before the resize, so a false length in the file cannot cause a huge
  // allocation. Open-ended boxes (-1) are refused too.
  if (b.length < 0 || static_cast<std::uint64_t>(b.length) > kMaxMetadataBox) return false;
  out.resize(static_cast<std::size_t>(b.length));
  if (fseeko(f, b.start, SEEK_SET) != 0) return false;
  return std::fread(out.data(), 1, out.size(), f) == out.size();
}

// The GML inside an association box labelled "gml.data" / "gml.root-instance".
void FindGml(FILE* f, const Box& asoc, std::string& xml, int depth) {
  // Association boxes nest, and the depth comes from the file; the limit bounds the recursion at
  // five levels, 0 to 4.
  if (depth > 4) return;
  const long long end = asoc.start + asoc.length;
  if (fseeko(f, asoc.start, SEEK_SET) != 0) return;
  Box b;
  while (NextBox(f, end, b)) {
    const long long next = b.start + b.length;
    if (b.type == Tag("asoc")) {
      FindGml(f, b, xml, depth + 1);
    } else if (b.type == Tag("xml ") && xml.empty()) {
      std::string text;
      if (ReadContents(f, b, text) && text.find("RectifiedGrid") != std::string::npos) xml = text;
    }
    // The recursion and ReadContents both move the file position, hence the seek to the next box.
    // The first matching XML ends the search at all depths.
    if (!xml.empty() || fseeko(f, next, SEEK_SET) != 0) return;
  }
}

// Memory I/O for libtiff over the GeoJP2 box.
struct Memory {
  // Borrowed bytes: the buffer must outlive the TIFF handle.
  const unsigned char* data;
  toff_t size, pos;
};
// Copies what is left at most, and nothing when the position lies beyond the end, which MemSeek
// permits.
tsize_t MemRead(thandle_t h, tdata_t buf, tsize_t n) {
  auto* m = static_cast<Memory*>(h);
  const toff_t left = m->pos < m->size ? m->size - m->pos : 0;
  const toff_t k = static_cast<toff_t>(n) < left ? static_cast<toff_t>(n) : left;
  std::memcpy(buf, m->data + m->pos, static_cast<std::size_t>(k));
  m->pos += k;
  return static_cast<tsize_t>(k);
}
tsize_t MemWrite(thandle_t, tdata_t, tsize_t) { return 0; }
toff_t MemSeek(thandle_t h, toff_t off, int whence) {
  auto* m = static_cast<Memory*>(h);
  toff_t base = whence == SEEK_CUR ? m->pos : whence == SEEK_END ? m->size : 0;
  m->pos = base + off;
  return m->pos;
}
int MemClose(thandle_t) { return 0; }
toff_t MemSize(thandle_t h) { return static_cast<Memory*>(h)->size; }
// 0 tells libtiff that mapping is not available, so it reads through MemRead.
int MemMap(thandle_t, tdata_t*, toff_t*) { return 0; }
void MemUnmap(thandle_t, tdata_t, toff_t) {}

void Silent(const char*, const char*, va_list) {}

// Takes the number after the last ':' or a later '#': "urn:ogc:def:crs:EPSG::32633" gives 32633
// and "epsg.xml#4326" gives 4326. A missing name, no digits or a value outside 1 to 999999 gives
// 0, meaning no code.
int EpsgFromSrsName(const char* name) {
  if (!name) return 0;
  const char* p = std::strrchr(name, ':');
  p = p ? p + 1 : name;
  if (const char* hash = std::strrchr(name, '#'); hash && hash > p) p = hash + 1;
  char* end = nullptr;
  const long v = std::strtol(p, &end, 10);
  return end != p && v > 0 && v < 1000000 ? static_cast<int>(v) : 0;
}

// Reads until the first thing that is not a number and is true for any non-null text, even if
// nothing was read; callers must check the count. The classic locale keeps '.' as the decimal
// point whatever the program's locale.
bool Numbers(const char* text, std::vector<double>& out) {
  out.clear();
  if (!text) return false;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double v;
  while (in >> v) out.push_back(v);
  return true;
}

// Depth first, starting with e itself, with the namespace prefix ignored: "gml:origin" matches
// "origin".
const TiXmlElement* FindElement(const TiXmlElement* e, const char* localName) {
  if (!e) return nullptr;
  const char* v = e->Value();
  const char* colon = std::strchr(v, ':');
  if (std::strcmp(colon ? colon + 1 : v, localName) == 0) return e;
  for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
    if (const TiXmlElement* f = FindElement(c, localName)) return f;
  return nullptr;
}

std::mutex gProjMutex;

}  // namespace

// True only when the unit of the first axis could be read. The outputs are cleared first, but the
// names may be filled even when the result is false.
bool DescribeEpsg(int code, int& units, std::string& datum, std::string& projection) {
  units = 0;
  datum.clear();
  projection.clear();
  if (code <= 0) return false;
  std::lock_guard<std::mutex> lock(gProjMutex);
  PJ_CONTEXT* ctx = proj_context_create();
  if (!ctx) return false;
  proj_log_level(ctx, PJ_LOG_NONE);
  const std::string id = std::to_string(code);
  PJ* crs = proj_create_from_database(ctx, "EPSG", id.c_str(), PJ_CATEGORY_CRS, 0, nullptr);
  bool ok = false;
  if (crs) {
    if (const char* n = proj_get_name(crs)) projection = n;
    PJ* d = proj_crs_get_datum(ctx, crs);
    // A system defined on a datum ensemble has no single datum, so the first call gives null for
    // it.
    if (!d) d = proj_crs_get_datum_ensemble(ctx, crs);
    if (d) {
      if (const char* n = proj_get_name(d)) datum = n;
      proj_destroy(d);
    }
    if (PJ* cs = proj_crs_get_coordinate_system(ctx, crs)) {
      const char* unitName = nullptr;
      double factor = 0.0;
      if (proj_cs_get_axis_info(ctx, cs, 0, nullptr, nullptr, nullptr, &factor, &unitName, nullptr, nullptr)) {
        const std::string u = unitName ? unitName : "";
        // Metres must match exactly, while the others match by part of the name, so "US survey
        // foot" also counts as 3.
        if (u == "metre") units = 1;
        else if (u.find("degree") != std::string::npos) units = 2;
        else if (u.find("foot") != std::string::npos) units = 3;
        ok = true;
      }
      proj_destroy(cs);
    }
    proj_destroy(crs);
  }
  proj_context_destroy(ctx);
  return ok;
}

bool ParseGeoJp2(const unsigned char* data, std::size_t size, Georeference& geo) {
  Memory m{data, static_cast<toff_t>(size), 0};
  // libtiff's handlers are global to the process: they are silenced for this parse and put back
  // before returning.
  TIFFErrorHandler oldError = TIFFSetErrorHandler(Silent);
  TIFFErrorHandler oldWarning = TIFFSetWarningHandler(Silent);
  TIFF* tif = XTIFFClientOpen("geojp2", "rm", &m, MemRead, MemWrite, MemSeek, MemClose, MemSize, MemMap, MemUnmap);
  bool ok = false;
  if (tif) {
    GTIF* gt = GTIFNew(tif);
    if (gt) {
      unsigned short code = 0, raster = RasterPixelIsArea;
      GTIFKeyGet(gt, GTRasterTypeGeoKey, &raster, 0, 1);
      unsigned short model = 0;
      GTIFKeyGet(gt, GTModelTypeGeoKey, &model, 0, 1);
      // A geographic model takes its geographic code. Otherwise the projected code is tried first,
      // as a projected system may also carry the geographic one it is based on.
      if (!(model == ModelTypeGeographic && GTIFKeyGet(gt, GeographicTypeGeoKey, &code, 0, 1)))
        if (!GTIFKeyGet(gt, ProjectedCSTypeGeoKey, &code, 0, 1)) GTIFKeyGet(gt, GeographicTypeGeoKey, &code, 0, 1);
      std::uint16_t n = 0;
      double* scale = nullptr;
      double* tie = nullptr;
      double* matrix = nullptr;
      double cellX = 0, cellY = 0, ox = 0, oy = 0;
      bool placed = false;
      if (TIFFGetField(tif, TIFFTAG_GEOPIXELSCALE, &n, &scale) && n >= 2 && scale) {
        cellX = scale[0];
        // GeoTIFF stores the y scale as a positive number for rows running south, hence the sign.
        cellY = -scale[1];
        std::uint16_t t = 0;
        if (TIFFGetField(tif, TIFFTAG_GEOTIEPOINTS, &t, &tie) && t >= 6 && tie) {
          // Steps back from the tie point to cell (0, 0). With cells of 10, cell (10, 20) tied to
          // (500100, 4999800) gives ox = 500100 - 100 = 500000 and oy = 4999800 + 200 = 5000000.
          ox = tie[3] - tie[0] * cellX;
          oy = tie[4] - tie[1] * cellY;
          placed = true;
        }
      } else if (TIFFGetField(tif, TIFFTAG_GEOTRANSMATRIX, &n, &matrix) && n >= 16 && matrix) {
        // A 4 by 4 matrix stored by rows: elements 0 and 5 are the cell steps, 3 and 7 the origin.
        cellX = matrix[0];
        cellY = matrix[5];
        ox = matrix[3];
        oy = matrix[7];
        placed = true;
      }
      // A NaN or infinity in any of the four carries into the sum, so one test covers them all.
      if (placed && cellX != 0.0 && cellY != 0.0 && std::isfinite(ox + oy + cellX + cellY)) {
        if (raster == RasterPixelIsPoint) {
          // Here the origin is the centre of the cell; half a cell back gives the corner. With
          // cells of 10 and -10, (100, 200) becomes (95, 205).
          ox -= cellX / 2.0;
          oy -= cellY / 2.0;
        }
        geo.found = true;
        geo.originX = ox;
        geo.originY = oy;
        geo.cellX = cellX;
        geo.cellY = cellY;
        // 0 means no usable code, which lets ReadBoxes take the one from the GML.
        geo.epsg = code > 0 && code < 32767 ? code : 0;
        ok = true;
      }
      // scale, tie and matrix point into memory held by tif, so they are used up before it is
      // closed.
      GTIFFree(gt);
    }
    XTIFFClose(tif);
  }
  TIFFSetErrorHandler(oldError);
  TIFFSetWarningHandler(oldWarning);
  return ok;
}

// Fills geo only after all checks have passed; on false it is left as it was.
bool ParseGmlJp2(const std::string& xml, Georeference& geo) {
  TiXmlDocument doc;
  doc.Parse(xml.c_str());
  if (doc.Error()) return false;
  const TiXmlElement* grid = FindElement(doc.RootElement(), "RectifiedGrid");
  if (!grid) return false;
  const TiXmlElement* origin = FindElement(grid, "origin");
  const TiXmlElement* point = origin ? FindElement(origin, "Point") : nullptr;
  const TiXmlElement* pos = point ? FindElement(point, "pos") : nullptr;
  if (point && !pos) pos = FindElement(point, "coordinates");
  std::vector<double> o, v1, v2;
  if (!pos || !Numbers(pos->GetText(), o) || o.size() < 2) return false;
  std::vector<const TiXmlElement*> offsets;
  // Only direct children count, in document order: the first vector steps along a row, the second
  // from row to row.
  for (const TiXmlElement* c = grid->FirstChildElement(); c; c = c->NextSiblingElement()) {
    const char* v = c->Value();
    const char* colon = std::strchr(v, ':');
    if (std::strcmp(colon ? colon + 1 : v, "offsetVector") == 0) offsets.push_back(c);
  }
  if (offsets.size() < 2 || !Numbers(offsets[0]->GetText(), v1) || !Numbers(offsets[1]->GetText(), v2) ||
      v1.size() < 2 || v2.size() < 2)
    return false;
  const char* srs = point->Attribute("srsName");
  if (!srs) srs = grid->Attribute("srsName");
  const int epsg = EpsgFromSrsName(srs);
  // Axis-parallel grids only; a geographic system may list latitude first.
  double cellX, cellY, ox, oy;
  // Vectors "10 0" and "0 -10" list x first. Vectors "0 0.5" and "-0.5 0" with origin "48 9" list
  // y first, so the values are swapped: cellX 0.5, cellY -0.5, ox 9, oy 48. Rotated grids match
  // neither case.
  if (v1[1] == 0.0 && v2[0] == 0.0) {
    cellX = v1[0], cellY = v2[1], ox = o[0], oy = o[1];
  } else if (v1[0] == 0.0 && v2[1] == 0.0) {
    cellX = v1[1], cellY = v2[0], ox = o[1], oy = o[0];
  } else {
    return false;
  }
  if (cellX == 0.0 || cellY == 0.0 || !std::isfinite(ox + oy + cellX + cellY)) return false;
  // The grid origin is the centre of the first cell.
  geo.found = true;
  // Continuing that example, the corner is 9 - 0.25 = 8.75 and 48 + 0.25 = 48.25.
  geo.originX = ox - cellX / 2.0;
  geo.originY = oy - cellY / 2.0;
  geo.cellX = cellX;
  geo.cellY = cellY;
  geo.epsg = epsg;
  return true;
}

bool ReadBoxes(FILE* f, Georeference& geo, long long& codestreamOffset, bool& rawCodestream) {
  geo = Georeference();
  codestreamOffset = -1;
  rawCodestream = false;
  unsigned char magic[12] = {};
  if (fseeko(f, 0, SEEK_SET) != 0 || std::fread(magic, 1, sizeof magic, f) != sizeof magic) return false;
  // The two markers that open a bare codestream. It has no boxes, so geo stays not found.
  if (magic[0] == 0xFF && magic[1] == 0x4F && magic[2] == 0xFF && magic[3] == 0x51) {
    rawCodestream = true;
    codestreamOffset = 0;
    return true;
  }
  static const unsigned char kSignature[12] = {0, 0, 0, 12, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
  if (std::memcmp(magic, kSignature, sizeof magic) != 0) return false;
  // The signature is itself a box of 12 bytes, so the walk can start at the beginning of the file.
  if (fseeko(f, 0, SEEK_SET) != 0) return false;
  Georeference fromGeoJp2, fromGml;
  std::string gml;
  Box b;
  while (NextBox(f, -1, b)) {
    const long long next = b.start + b.length;
    if (b.type == Tag("jp2c")) {
      // The first codestream counts, and the walk goes on because metadata may follow it.
      if (codestreamOffset < 0) codestreamOffset = b.start;
    } else if (b.type == Tag("uuid") && !fromGeoJp2.found) {
      std::string contents;
      if (ReadContents(f, b, contents) && contents.size() > 16 &&
          std::memcmp(contents.data(), kGeoJp2Uuid, 16) == 0)
        ParseGeoJp2(reinterpret_cast<const unsigned char*>(contents.data()) + 16, contents.size() - 16, fromGeoJp2);
    } else if (b.type == Tag("asoc") && gml.empty()) {
      FindGml(f, b, gml, 0);
    }
    // An open-ended box is the last one, with nothing after it to seek to.
    if (b.length < 0 || fseeko(f, next, SEEK_SET) != 0) break;
  }
  if (!gml.empty()) ParseGmlJp2(gml, fromGml);
  geo = fromGeoJp2.found ? fromGeoJp2 : fromGml;
  // A GeoJP2 box without a coordinate system borrows the GML one's.
  if (geo.found && geo.epsg == 0 && fromGml.found) geo.epsg = fromGml.epsg;
  // The result may be ignored: an unknown code leaves units at 0 and the position is still usable.
  if (geo.found) DescribeEpsg(geo.epsg, geo.units, geo.datum, geo.projection);
  return codestreamOffset >= 0;
}

}  // namespace plat::jp2
