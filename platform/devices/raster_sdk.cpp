// Each read builds a fresh decoder over the open file: OpenJPEG decodes the
// header again (small) and then only the code blocks under the window, at
// the resolution level chosen.
#include "platform/devices/raster_sdk.h"

#include <openjpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/devices/jp2_georeference.h"
#include "platform/gdi/cells.h"

namespace {

// The largest side accepted from a header (JPEG 2000 allows 2^32 - 1).
constexpr std::uint32_t kMaxSide = 1u << 20;
// The header's count is a 16-bit field and can claim far more than this; CheckSizes and Open both
// refuse larger counts.
constexpr std::uint32_t kMaxComponents = 4096;

// What the OpenJPEG callbacks get as user data. The file is borrowed from CNCSFile::Impl and is
// not closed here.
struct Stream {
  FILE* file;
  long long start;  // where the decoder's byte 0 lies in the file
};

// OpenJPEG takes -1, not 0, as the end of the data. A short read is passed on as the count it
// gave.
OPJ_SIZE_T StreamRead(void* buffer, OPJ_SIZE_T n, void* user) {
  auto* s = static_cast<Stream*>(user);
  const std::size_t k = std::fread(buffer, 1, n, s->file);
  return k == 0 ? static_cast<OPJ_SIZE_T>(-1) : k;
}
OPJ_OFF_T StreamSkip(OPJ_OFF_T n, void* user) {
  auto* s = static_cast<Stream*>(user);
  return fseeko(s->file, n, SEEK_CUR) == 0 ? n : -1;
}
// Positions from the decoder count from its own byte 0, so start is added to get the place in the
// file.
OPJ_BOOL StreamSeek(OPJ_OFF_T n, void* user) {
  auto* s = static_cast<Stream*>(user);
  return fseeko(s->file, s->start + n, SEEK_SET) == 0 ? OPJ_TRUE : OPJ_FALSE;
}
void Quiet(const char*, void*) {}

std::uint32_t Be32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// SOC and SIZ open every codestream: image and tile sizes, component count.
NCSError CheckSizes(FILE* f, long long codestream) {
  // The 42 bytes are the start marker (2), the size marker, its length and its capabilities (2
  // each), eight 4-byte sizes from offset 8, and the component count at 40.
  unsigned char siz[42];
  if (fseeko(f, codestream, SEEK_SET) != 0 || std::fread(siz, 1, sizeof siz, f) != sizeof siz) return NCS_FILE_INVALID;
  if (siz[0] != 0xFF || siz[1] != 0x4F || siz[2] != 0xFF || siz[3] != 0x51) return NCS_FILE_INVALID;
  const std::uint32_t xsiz = Be32(siz + 8), ysiz = Be32(siz + 12), x0 = Be32(siz + 16), y0 = Be32(siz + 20);
  const std::uint32_t tx = Be32(siz + 24), ty = Be32(siz + 28), tx0 = Be32(siz + 32), ty0 = Be32(siz + 36);
  const unsigned components = (unsigned{siz[40]} << 8) | siz[41];
  // These relations come first because the subtractions below are unsigned: with xsiz below x0 the
  // width would wrap to a huge value.
  if (xsiz <= x0 || ysiz <= y0 || tx == 0 || ty == 0 || tx0 > x0 || ty0 > y0 || components == 0)
    return NCS_FILE_INVALID;
  if (xsiz - x0 > kMaxSide || ysiz - y0 > kMaxSide || components > kMaxComponents) return NCS_FILE_TOO_LARGE;
  // Tile indices are 16-bit: more tiles than that is no valid file.
  const std::uint64_t tilesX = (std::uint64_t{xsiz} - tx0 + tx - 1) / tx;
  // Rounded up, in 64 bits so that the sum cannot overflow: a side of 10000 with tiles of 256
  // gives 10255 / 256 = 40 tiles.
  const std::uint64_t tilesY = (std::uint64_t{ysiz} - ty0 + ty - 1) / ty;
  if (tilesX * tilesY > 65535) return NCS_FILE_INVALID;
  return NCS_SUCCESS;
}

// Owns the OpenJPEG objects of one decode and frees them on whichever path the caller returns. The
// stream keeps the address of source, so a Decoder must stay in place once Start has run.
struct Decoder {
  opj_stream_t* stream = nullptr;
  opj_codec_t* codec = nullptr;
  opj_image_t* image = nullptr;
  Stream source{};
  ~Decoder() {
    if (image) opj_image_destroy(image);
    if (codec) opj_destroy_codec(codec);
    if (stream) opj_stream_destroy(stream);
  }
};

}  // namespace

// State shared by opening, setting a view, reading and drawing. file is owned here but has no
// destructor of its own; Close() must close it before the struct is reset.
struct CNCSFile::Impl {
  FILE* file = nullptr;
  long long size = 0;
  long long codestream = 0;
  bool raw = false;
  int levels = 1;  // resolution levels of the codestream
  std::uint32_t imageX0 = 0, imageY0 = 0;
  // The view set last.
  bool viewSet = false;
  // Indices into the file's components, as checked by SetView.
  int bands[3] = {0, 0, 0};
  int bandCount = 0;
  int width = 0, height = 0;
  double tlx = 0, tly = 0, brx = 0, bry = 0;
  // What the last read gave: cells and the world box they cover.
  std::vector<std::uint8_t> cells;
  int cellsW = 0, cellsH = 0;
  std::size_t stride = 0;
  double boxL = 0, boxT = 0, boxR = 0, boxB = 0;
  long reads = 0;

  // Prepares d up to a decoded header. It relies on file, size, codestream and raw, which Open
  // sets first. On false, d may be partly built, and its destructor clears up.
  bool Start(Decoder& d) const {
    // A JP2 file is read from its first box, a raw codestream from its first byte.
    const long long inicio = raw ? codestream : 0;
    if (fseeko(file, inicio, SEEK_SET) != 0) return false;
    d.source = Stream{file, inicio};
    d.stream = opj_stream_create(1 << 16, OPJ_TRUE);
    if (!d.stream) return false;
    opj_stream_set_user_data(d.stream, &d.source, nullptr);
    // The length is counted from the same start as the positions in StreamSeek; otherwise the
    // decoder would expect data past the end of the file.
    opj_stream_set_user_data_length(d.stream, static_cast<OPJ_UINT64>(size - inicio));
    opj_stream_set_read_function(d.stream, StreamRead);
    opj_stream_set_skip_function(d.stream, StreamSkip);
    opj_stream_set_seek_function(d.stream, StreamSeek);
    d.codec = opj_create_decompress(raw ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
    if (!d.codec) return false;
    opj_set_info_handler(d.codec, Quiet, nullptr);
    opj_set_warning_handler(d.codec, Quiet, nullptr);
    opj_set_error_handler(d.codec, Quiet, nullptr);
    opj_dparameters_t p;
    opj_set_default_decoder_parameters(&p);
    if (!opj_setup_decoder(d.codec, &p)) return false;
    return opj_read_header(d.stream, d.codec, &d.image) && d.image;
  }
};

CNCSFile::CNCSFile() : impl_(std::make_unique<Impl>()) {}
CNCSFile::~CNCSFile() { Close(true); }

// Any file already open is closed first, even if this call then fails. Sizes are checked twice: in
// the raw header before OpenJPEG sees it, and again in the image OpenJPEG reports.
NCSError CNCSFile::Open(const char* path, bool, bool write) {
  Close(true);
  if (!path || write) return NCS_INVALID_PARAMETER;
  const char* dot = std::strrchr(path, '.');
  if (dot && plat::EqualsNoCase(dot, ".ecw")) return NCS_ECW_UNSUPPORTED;
  FILE* f = plat::FOpen(path, "rb");
  if (!f) return NCS_FILE_OPEN_FAILED;
  plat::jp2::Georeference geo;
  long long offset = 0;
  bool raw = false;
  if (!plat::jp2::ReadBoxes(f, geo, offset, raw)) {
    std::fclose(f);
    return NCS_FILE_INVALID;
  }
  // From here impl_ owns the file, so the failure paths below go through Close(true) instead of
  // calling fclose.
  impl_->file = f;
  if (fseeko(f, 0, SEEK_END) == 0) impl_->size = ftello(f);
  impl_->codestream = raw ? 0 : offset;
  impl_->raw = raw;
  // The sizes in the codestream's header, checked before the decoder allocates for them.
  if (const NCSError e = CheckSizes(f, impl_->codestream); e != NCS_SUCCESS) {
    Close(true);
    return e;
  }
  Decoder d;
  if (!impl_->Start(d)) {
    Close(true);
    return NCS_FILE_INVALID;
  }
  const opj_image_t* im = d.image;
  if (im->x1 <= im->x0 || im->y1 <= im->y0 || im->numcomps == 0) {
    Close(true);
    return NCS_FILE_INVALID;
  }
  if (im->x1 - im->x0 > kMaxSide || im->y1 - im->y0 > kMaxSide || im->numcomps > kMaxComponents) {
    Close(true);
    return NCS_FILE_TOO_LARGE;
  }
  // Looks at up to three components: each must have a sample for every cell and 1 to 16 bits.
  // ReadImage uses one index for all components, which works only when their sizes agree.
  for (OPJ_UINT32 c = 0; c < std::min<OPJ_UINT32>(im->numcomps, 3); ++c)
    if (im->comps[c].dx != 1 || im->comps[c].dy != 1 || im->comps[c].prec == 0 || im->comps[c].prec > 16) {
      Close(true);
      return NCS_DECODE_FAILED;
    }
  if (opj_codestream_info_v2_t* info = opj_get_cstr_info(d.codec)) {
    // Taken from the first component of the default tile. At least 1, so that level 0, full
    // resolution, can be chosen.
    impl_->levels = std::max<int>(1, static_cast<int>(info->m_default_tile_info.tccp_info
                                                          ? info->m_default_tile_info.tccp_info[0].numresolutions
                                                          : 1));
    opj_destroy_cstr_info(&info);
  }
  // The image may start away from (0, 0) on the codestream's grid. ReadImage adds this offset,
  // because the decode area is given in grid coordinates.
  impl_->imageX0 = im->x0;
  impl_->imageY0 = im->y0;
  info_ = NCSFileViewFileInfo();
  info_.nSizeX = im->x1 - im->x0;
  info_.nSizeY = im->y1 - im->y0;
  info_.nBands = static_cast<std::uint16_t>(std::min<OPJ_UINT32>(im->numcomps, 65535));
  if (geo.found) {
    info_.eCellSizeUnits = static_cast<CellSizeUnits>(geo.units);
    info_.fCellIncrementX = geo.cellX;
    info_.fCellIncrementY = geo.cellY;
    info_.fOriginX = geo.originX;
    info_.fOriginY = geo.originY;
    info_.szDatum = plat::Utf8ToCp1252(geo.datum);
    info_.szProjection = plat::Utf8ToCp1252(geo.projection);
    info_.nEpsg = geo.epsg;
  }
  // Set last: SetView and ReadImage refuse to work until the whole opening has succeeded.
  open_ = true;
  return NCS_SUCCESS;
}

// May be called repeatedly or with nothing open. impl_ is reset in place rather than released, so
// it stays valid for the next Open.
NCSError CNCSFile::Close(bool) {
  if (impl_->file) std::fclose(impl_->file);
  *impl_ = Impl();
  info_ = NCSFileViewFileInfo();
  open_ = false;
  return NCS_SUCCESS;
}

NCSError CNCSFile::SetView(int nBands, const int* bandList, int width, int height, double tlx, double tly,
                           double brx, double bry) {
  // A new view forgets the last picture: a failed view or read draws nothing.
  impl_->viewSet = false;
  impl_->cellsW = impl_->cellsH = 0;
  if (!open_ || nBands <= 0 || !bandList || width <= 0 || height <= 0) return NCS_INVALID_PARAMETER;
  // Multiplied in 64 bits, since two large ints would overflow an int.
  if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kNcsMaxDecodedCells)
    return NCS_INVALID_PARAMETER;
  // x must grow from left to right, while y may run either way. The cell increments must not be 0
  // because ReadImage divides by them.
  if (!std::isfinite(tlx + tly + brx + bry) || !(brx > tlx) || info_.fCellIncrementX == 0.0 ||
      info_.fCellIncrementY == 0.0)
    return NCS_INVALID_PARAMETER;
  // Bands after the third are ignored. With one or two, ReadImage shows the first as grey.
  impl_->bandCount = std::min(nBands, 3);
  for (int i = 0; i < impl_->bandCount; ++i) {
    if (bandList[i] < 0 || bandList[i] >= info_.nBands) return NCS_INVALID_PARAMETER;
    impl_->bands[i] = bandList[i];
  }
  impl_->width = width;
  impl_->height = height;
  impl_->tlx = tlx, impl_->tly = tly, impl_->brx = brx, impl_->bry = bry;
  // Reached only when everything was accepted, so a view refused halfway is never read.
  impl_->viewSet = true;
  return NCS_SUCCESS;
}

CNCSRenderer::CNCSRenderer() = default;
CNCSRenderer::~CNCSRenderer() = default;

// Turns the world window of SetView into file cells, picks a resolution level, decodes that area
// with a fresh Decoder and packs the result into m.cells as 24-bit rows. The size must repeat the
// one given to SetView. read_ is cleared first and set last, so a failed read leaves nothing to
// draw.
NCSError CNCSRenderer::ReadImage(int width, int height) {
  read_ = false;
  Impl& m = *impl_;
  m.cellsW = m.cellsH = 0;
  if (!open_ || !m.viewSet || width != m.width || height != m.height) return NCS_INVALID_PARAMETER;
  // The window in file cells, the cells it touches whole.
  const double cx0 = (m.tlx - info_.fOriginX) / info_.fCellIncrementX;
  const double cx1 = (m.brx - info_.fOriginX) / info_.fCellIncrementX;
  // With origin 5000000 and increment -10, a top of 4999800 lies at cell 20: the negative
  // increment makes rows count downwards.
  const double cy0 = (m.tly - info_.fOriginY) / info_.fCellIncrementY;
  const double cy1 = (m.bry - info_.fOriginY) / info_.fCellIncrementY;
  const double sx = static_cast<double>(info_.nSizeX), sy = static_cast<double>(info_.nSizeY);
  // Rounds outwards, then clips to the image: 10.3 to 20.2 becomes 10 to 21. Taking min and max
  // first lets either sign of increment work.
  const double fx0 = std::clamp(std::floor(std::min(cx0, cx1)), 0.0, sx);
  const double fx1 = std::clamp(std::ceil(std::max(cx0, cx1)), 0.0, sx);
  const double fy0 = std::clamp(std::floor(std::min(cy0, cy1)), 0.0, sy);
  const double fy1 = std::clamp(std::ceil(std::max(cy0, cy1)), 0.0, sy);
  // A window wholly outside the image is clipped to nothing and ends here.
  if (!(fx1 > fx0) || !(fy1 > fy0)) return NCS_INVALID_PARAMETER;
  // The coarsest level whose cells still number at least the pixels asked for.
  const double span = std::min(std::fabs(cx1 - cx0) / width, std::fabs(cy1 - cy0) / height);
  int level = 0;
  while (level + 1 < m.levels && std::ldexp(1.0, level + 1) <= span) ++level;
  Decoder d;
  if (!m.Start(d)) return NCS_DECODE_FAILED;
  const auto x0 = static_cast<OPJ_INT32>(m.imageX0 + static_cast<std::uint32_t>(fx0));
  const auto x1 = static_cast<OPJ_INT32>(m.imageX0 + static_cast<std::uint32_t>(fx1));
  const auto y0 = static_cast<OPJ_INT32>(m.imageY0 + static_cast<std::uint32_t>(fy0));
  const auto y1 = static_cast<OPJ_INT32>(m.imageY0 + static_cast<std::uint32_t>(fy1));
  // Every component is decoded: a subset would skip the colour transform.
  if (!opj_set_decoded_resolution_factor(d.codec, static_cast<OPJ_UINT32>(level)) ||
      !opj_set_decode_area(d.codec, d.image, x0, y0, x1, y1) || !opj_decode(d.codec, d.stream, d.image) ||
      !opj_end_decompress(d.codec, d.stream))
    return NCS_DECODE_FAILED;
  const opj_image_t* im = d.image;
  if (im->numcomps == 0 || !im->comps[0].data) return NCS_DECODE_FAILED;
  const int w = static_cast<int>(im->comps[0].w), h = static_cast<int>(im->comps[0].h);
  // The copy below walks all planes with the same w and h, so a missing or differently sized plane
  // would be read out of bounds.
  for (OPJ_UINT32 c = 0; c < im->numcomps; ++c)
    if (!im->comps[c].data || static_cast<int>(im->comps[c].w) != w || static_cast<int>(im->comps[c].h) != h)
      return NCS_DECODE_FAILED;
  if (w <= 0 || h <= 0 || static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > kNcsMaxDecodedCells)
    return NCS_DECODE_FAILED;
  // Rows are padded to a multiple of four bytes, as GDI bitmaps need: 5 cells take 15 bytes and
  // are stored in 16.
  m.stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  m.cells.assign(m.stride * static_cast<std::size_t>(h), 0);
  // The bands asked for as red, green and blue; one band as grey.
  for (int c = 0; c < 3; ++c) {
    const opj_image_comp_t& comp = im->comps[m.bands[m.bandCount >= 3 ? c : 0]];
    const int shift = static_cast<int>(comp.prec) - 8;
    // Signed samples are moved up to start at 0: with 8 bits, -128 to 127 becomes 0 to 255.
    const int offset = comp.sgnd ? 1 << (comp.prec - 1) : 0;
    for (int y = 0; y < h; ++y) {
      std::uint8_t* row = m.cells.data() + m.stride * static_cast<std::size_t>(y);
      const OPJ_INT32* src = comp.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
      for (int x = 0; x < w; ++x) {
        int v = src[x] + offset;
        // Scales to 8 bits: a 12-bit 4095 is shifted right by 4 to 255, and a 4-bit 15 left by 4
        // to 240.
        v = shift > 0 ? v >> shift : v << -shift;
        // Red (c = 0) goes to the third byte and blue to the first, the order of 24-bit GDI
        // bitmaps.
        row[3 * x + (2 - c)] = static_cast<std::uint8_t>(std::clamp(v, 0, 255));
      }
    }
  }
  m.cellsW = w;
  m.cellsH = h;
  // The file cells the decoded ones cover, clipped to the image.
  const double step = std::ldexp(1.0, level);
  const double ix0 = static_cast<double>(im->comps[0].x0) * step - m.imageX0;
  const double iy0 = static_cast<double>(im->comps[0].y0) * step - m.imageY0;
  // The last decoded cell can stick out of the image: from 0, a width of 1001 at level 3 gives 126
  // cells covering 1008, cut back to 1001.
  const double ix1 = std::min(sx, ix0 + w * step), iy1 = std::min(sy, iy0 + h * step);
  m.boxL = info_.fOriginX + std::max(0.0, ix0) * info_.fCellIncrementX;
  m.boxR = info_.fOriginX + ix1 * info_.fCellIncrementX;
  m.boxT = info_.fOriginY + std::max(0.0, iy0) * info_.fCellIncrementY;
  m.boxB = info_.fOriginY + iy1 * info_.fCellIncrementY;
  ++m.reads;
  report_.level = level;
  report_.x0 = static_cast<std::uint32_t>(std::max(0.0, ix0));
  report_.y0 = static_cast<std::uint32_t>(std::max(0.0, iy0));
  report_.x1 = static_cast<std::uint32_t>(ix1);
  report_.y1 = static_cast<std::uint32_t>(iy1);
  report_.width = w;
  report_.height = h;
  report_.reads = m.reads;
  read_ = true;
  return NCS_SUCCESS;
}

// Draws the cells of the last ReadImage without decoding. The corners given here may differ from
// those of SetView; they only fix how world coordinates map onto rect. cellsW is tested besides
// read_ because SetView clears the cells but not read_.
NCSError CNCSRenderer::DrawImage(HDC dc, const RECT* rect, double tlx, double tly, double brx, double bry) {
  const Impl& m = *impl_;
  if (!read_ || m.cellsW == 0 || !dc || !rect || !(brx != tlx) || !(bry != tly)) return NCS_INVALID_PARAMETER;
  const double w = rect->right - rect->left, h = rect->bottom - rect->top;
  // Linear mapping: with rect from 0 to 500 and tlx 1000, brx 2000, x = 1250 lands at 125. The
  // check above keeps both divisors from being 0.
  auto px = [&](double x) { return rect->left + (x - tlx) / (brx - tlx) * w; };
  auto py = [&](double y) { return rect->top + (y - tly) / (bry - tly) * h; };
  plat::gdi::Cells cells;
  cells.bits = m.cells.data();
  cells.width = m.cellsW;
  cells.height = m.cellsH;
  cells.stride = m.stride;
  // Rows run the way the cell increment y points: row 0 at the bottom when it grows north.
  cells.rowZeroAtBottom = py(m.boxT) > py(m.boxB);
  // The cells were widened to whole ones, so their box can reach beyond rect, which is passed
  // along with it.
  plat::gdi::DrawCellsInBox(dc, *rect, cells, px(m.boxL), py(m.boxT), px(m.boxR), py(m.boxB));
  return NCS_SUCCESS;
}

// Returns string literals, which the caller must not free. A code not listed still gets a text,
// never null.
const char* NCSGetErrorText(NCSError code) {
  switch (code) {
    case NCS_SUCCESS: return "No error";
    case NCS_FILE_OPEN_FAILED: return "The file cannot be opened";
    case NCS_FILE_INVALID: return "The file is not a JPEG 2000 image";
    case NCS_DECODE_FAILED: return "The image cannot be decoded";
    case NCS_FILE_TOO_LARGE: return "The image is too large";
    case NCS_INVALID_PARAMETER: return "The view is not valid";
    case NCS_ECW_UNSUPPORTED: return "ECW files cannot be read";
    case NCS_NO_GEOREFERENCE: return "The image has no georeferencing";
    default: return "Unknown error";
  }
}
