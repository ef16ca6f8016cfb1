#pragma once
// Where a JPEG 2000 image lies: read from its GeoJP2 box (a GeoTIFF of one
// cell) or its GMLJP2 box (a GML rectified grid), cell-centre origins moved
// to the outer corner, units and names taken from the EPSG code.
#include <cstdio>
#include <string>

namespace plat::jp2 {

struct Georeference {
  bool found = false;
  double originX = 0.0, originY = 0.0;  // outer corner of the first cell
  double cellX = 0.0, cellY = 0.0;      // cellY negative for rows running south
  int epsg = 0;
  int units = 0;  // 1 metres, 2 degrees, 3 feet, 0 unknown
  std::string datum, projection;
};

// The boxes of an open file (at any position); false when the file is not
// a JP2 file. codestreamOffset: where its codestream starts (0 for a raw one).
bool ReadBoxes(FILE* file, Georeference& geo, long long& codestreamOffset, bool& rawCodestream);

// Units and names of an EPSG coordinate system; false when PROJ does not know it.
bool DescribeEpsg(int code, int& units, std::string& datum, std::string& projection);

// The two boxes' contents, parsed (exposed for tests).
bool ParseGeoJp2(const unsigned char* data, std::size_t size, Georeference& geo);
bool ParseGmlJp2(const std::string& xml, Georeference& geo);

}  // namespace plat::jp2
