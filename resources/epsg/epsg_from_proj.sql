-- Builds "EPSG.db" in the EPSG registry's own table layout from the EPSG
-- dataset that PROJ's database carries. Run on a new, empty database with
-- PROJ's database attached as "p":
--   sqlite3 -cmd "ATTACH '/usr/share/proj/proj.db' AS p" EPSG.db < epsg_from_proj.sql
-- Values keep the units EPSG stores them in; the program converts them.
-- PROJ's database keeps no revision dates, information sources or data
-- sources per record: REVISION_DATE holds the dataset's date, the others stay NULL.

PRAGMA journal_mode = OFF;
PRAGMA synchronous = OFF;
BEGIN;

CREATE TEMP VIEW fecha AS
  SELECT (SELECT value FROM p.metadata WHERE key = 'EPSG.DATE') AS d;

-- One area per object: the smallest extent code among its usages.
CREATE TEMP TABLE area_objeto AS
  SELECT object_table_name AS t, CAST(object_code AS INTEGER) AS c, MIN(CAST(extent_code AS INTEGER)) AS a
  FROM p.usage WHERE object_auth_name = 'EPSG' AND extent_auth_name = 'EPSG'
  GROUP BY object_table_name, object_code;
CREATE INDEX temp.area_objeto_i ON area_objeto(t, c);

CREATE TABLE "unit of measure" (
  UOM_CODE INTEGER PRIMARY KEY, UNIT_OF_MEAS_NAME TEXT, UNIT_OF_MEAS_TYPE TEXT, TARGET_UOM_CODE INTEGER,
  FACTOR_B REAL, FACTOR_C REAL, REMARKS TEXT, INFORMATION_SOURCE TEXT, DATA_SOURCE TEXT, REVISION_DATE TEXT,
  CHANGE_ID TEXT, DEPRECATED INTEGER);
INSERT INTO "unit of measure"
  SELECT CAST(code AS INTEGER), name, type,
         CASE type WHEN 'length' THEN 9001 WHEN 'angle' THEN 9101 WHEN 'scale' THEN 9201 WHEN 'time' THEN 1040 END,
         conv_factor, CASE WHEN conv_factor IS NULL THEN NULL ELSE 1 END, NULL, NULL, 'EPSG', (SELECT d FROM fecha), NULL, deprecated
  FROM p.unit_of_measure WHERE auth_name = 'EPSG';

CREATE TABLE area (
  AREA_CODE INTEGER PRIMARY KEY, AREA_NAME TEXT, AREA_OF_USE TEXT, AREA_SOUTH_BOUND_LAT REAL,
  AREA_NORTH_BOUND_LAT REAL, AREA_WEST_BOUND_LON REAL, AREA_EAST_BOUND_LON REAL, AREA_POLYGON_FILE_REF TEXT,
  ISO_A2_CODE TEXT, ISO_A3_CODE TEXT, ISO_N_CODE INTEGER, REMARKS TEXT, INFORMATION_SOURCE TEXT, DATA_SOURCE TEXT,
  REVISION_DATE TEXT, CHANGE_ID TEXT, DEPRECATED INTEGER);
INSERT INTO area
  SELECT CAST(code AS INTEGER), name, description, south_lat, north_lat, west_lon, east_lon, NULL, NULL, NULL, NULL,
         NULL, NULL, 'EPSG', (SELECT d FROM fecha), NULL, deprecated
  FROM p.extent WHERE auth_name = 'EPSG';

CREATE TABLE ellipsoid (
  ELLIPSOID_CODE INTEGER PRIMARY KEY, ELLIPSOID_NAME TEXT, SEMI_MAJOR_AXIS REAL, UOM_CODE INTEGER,
  INV_FLATTENING REAL, SEMI_MINOR_AXIS REAL, ELLIPSOID_SHAPE INTEGER, REMARKS TEXT, INFORMATION_SOURCE TEXT,
  DATA_SOURCE TEXT, REVISION_DATE TEXT, CHANGE_ID TEXT, DEPRECATED INTEGER);
INSERT INTO ellipsoid
  SELECT CAST(code AS INTEGER), name, semi_major_axis, CAST(uom_code AS INTEGER), inv_flattening, semi_minor_axis,
         CASE WHEN inv_flattening IS NULL AND (semi_minor_axis IS NULL OR semi_minor_axis = semi_major_axis) THEN 0 ELSE 1 END,
         description, NULL, 'EPSG', (SELECT d FROM fecha), NULL, deprecated
  FROM p.ellipsoid WHERE auth_name = 'EPSG' AND uom_auth_name = 'EPSG';

CREATE TABLE "prime meridian" (
  PRIME_MERIDIAN_CODE INTEGER PRIMARY KEY, PRIME_MERIDIAN_NAME TEXT, GREENWICH_LONGITUDE REAL, UOM_CODE INTEGER,
  REMARKS TEXT, INFORMATION_SOURCE TEXT, DATA_SOURCE TEXT, REVISION_DATE TEXT, CHANGE_ID TEXT, DEPRECATED INTEGER);
INSERT INTO "prime meridian"
  SELECT CAST(code AS INTEGER), name, longitude, CAST(uom_code AS INTEGER), NULL, NULL, 'EPSG', (SELECT d FROM fecha), NULL, deprecated
  FROM p.prime_meridian WHERE auth_name = 'EPSG';

CREATE TABLE datum (
  DATUM_CODE INTEGER PRIMARY KEY, DATUM_NAME TEXT, DATUM_TYPE TEXT, ORIGIN_DESCRIPTION TEXT, REALIZATION_EPOCH TEXT,
  ELLIPSOID_CODE INTEGER, PRIME_MERIDIAN_CODE INTEGER, AREA_OF_USE_CODE INTEGER, DATUM_SCOPE TEXT, REMARKS TEXT,
  INFORMATION_SOURCE TEXT, DATA_SOURCE TEXT, REVISION_DATE TEXT, CHANGE_ID TEXT, DEPRECATED INTEGER);
INSERT INTO datum
  SELECT CAST(g.code AS INTEGER), g.name, 'geodetic', g.anchor, g.publication_date, CAST(g.ellipsoid_code AS INTEGER),
         CAST(g.prime_meridian_code AS INTEGER), a.a, NULL, g.description, NULL, 'EPSG', (SELECT d FROM fecha), NULL, g.deprecated
  FROM p.geodetic_datum g LEFT JOIN area_objeto a ON a.t = 'geodetic_datum' AND a.c = CAST(g.code AS INTEGER)
  WHERE g.auth_name = 'EPSG';
INSERT INTO datum
  SELECT CAST(v.code AS INTEGER), v.name, 'vertical', v.anchor, v.publication_date, NULL, NULL, a.a, NULL, v.description,
         NULL, 'EPSG', (SELECT d FROM fecha), NULL, v.deprecated
  FROM p.vertical_datum v LEFT JOIN area_objeto a ON a.t = 'vertical_datum' AND a.c = CAST(v.code AS INTEGER)
  WHERE v.auth_name = 'EPSG';

CREATE TABLE "coordinate reference system" (
  COORD_REF_SYS_CODE INTEGER PRIMARY KEY, COORD_REF_SYS_NAME TEXT, AREA_OF_USE_CODE INTEGER, COORD_REF_SYS_KIND TEXT,
  COORD_SYS_CODE INTEGER, DATUM_CODE INTEGER, SOURCE_GEOGCRS_CODE INTEGER, PROJECTION_CONV_CODE INTEGER,
  CMPD_HORIZCRS_CODE INTEGER, CMPD_VERTCRS_CODE INTEGER, CRS_SCOPE TEXT, REMARKS TEXT, INFORMATION_SOURCE TEXT,
  DATA_SOURCE TEXT, REVISION_DATE TEXT, CHANGE_ID TEXT, SHOW_CRS INTEGER, DEPRECATED INTEGER);
INSERT INTO "coordinate reference system"
  SELECT CAST(c.code AS INTEGER), c.name, a.a, c.type, CAST(c.coordinate_system_code AS INTEGER),
         CAST(c.datum_code AS INTEGER), NULL, NULL, NULL, NULL, NULL, c.description, NULL, 'EPSG', (SELECT d FROM fecha),
         NULL, 1, c.deprecated
  FROM p.geodetic_crs c LEFT JOIN area_objeto a ON a.t = 'geodetic_crs' AND a.c = CAST(c.code AS INTEGER)
  WHERE c.auth_name = 'EPSG' AND c.coordinate_system_auth_name = 'EPSG' AND c.datum_auth_name = 'EPSG';
INSERT INTO "coordinate reference system"
  SELECT CAST(c.code AS INTEGER), c.name, a.a, 'projected', CAST(c.coordinate_system_code AS INTEGER), NULL,
         CAST(c.geodetic_crs_code AS INTEGER), CAST(c.conversion_code AS INTEGER), NULL, NULL, NULL, c.description, NULL,
         'EPSG', (SELECT d FROM fecha), NULL, 1, c.deprecated
  FROM p.projected_crs c LEFT JOIN area_objeto a ON a.t = 'projected_crs' AND a.c = CAST(c.code AS INTEGER)
  WHERE c.auth_name = 'EPSG' AND c.geodetic_crs_auth_name = 'EPSG' AND c.conversion_auth_name = 'EPSG';
INSERT INTO "coordinate reference system"
  SELECT CAST(c.code AS INTEGER), c.name, a.a, 'vertical', CAST(c.coordinate_system_code AS INTEGER),
         CAST(c.datum_code AS INTEGER), NULL, NULL, NULL, NULL, NULL, c.description, NULL, 'EPSG', (SELECT d FROM fecha),
         NULL, 1, c.deprecated
  FROM p.vertical_crs c LEFT JOIN area_objeto a ON a.t = 'vertical_crs' AND a.c = CAST(c.code AS INTEGER)
  WHERE c.auth_name = 'EPSG' AND c.datum_auth_name = 'EPSG';

CREATE TABLE "coordinate_operation method" (
  COORD_OP_METHOD_CODE INTEGER PRIMARY KEY, COORD_OP_METHOD_NAME TEXT, REVERSE_OP INTEGER, FORMULA TEXT, EXAMPLE TEXT,
  REMARKS TEXT, INFORMATION_SOURCE TEXT, DATA_SOURCE TEXT, REVISION_DATE TEXT, CHANGE_ID TEXT, DEPRECATED INTEGER);
-- Methods are named where they are used (PROJ's own method table is partial).
CREATE TEMP TABLE metodo_usado AS
  SELECT method_code AS c, method_name AS n FROM p.conversion WHERE method_auth_name = 'EPSG'
  UNION SELECT method_code, method_name FROM p.helmert_transformation WHERE method_auth_name = 'EPSG'
  UNION SELECT method_code, method_name FROM p.grid_transformation WHERE method_auth_name = 'EPSG'
  UNION SELECT method_code, method_name FROM p.other_transformation WHERE method_auth_name = 'EPSG'
  UNION SELECT code, name FROM p.coordinate_operation_method WHERE auth_name = 'EPSG';
INSERT OR IGNORE INTO "coordinate_operation method"
  SELECT CAST(c AS INTEGER), MIN(n), NULL, NULL, NULL, NULL, NULL, 'EPSG', (SELECT d FROM fecha), NULL, 0
  FROM metodo_usado GROUP BY CAST(c AS INTEGER);

CREATE TABLE coordinate_operation (
  COORD_OP_CODE INTEGER PRIMARY KEY, COORD_OP_NAME TEXT, COORD_OP_TYPE TEXT, SOURCE_CRS_CODE INTEGER,
  TARGET_CRS_CODE INTEGER, COORD_TFM_VERSION TEXT, COORD_OP_VARIANT INTEGER, AREA_OF_USE_CODE INTEGER,
  COORD_OP_SCOPE TEXT, COORD_OP_ACCURACY REAL, COORD_OP_METHOD_CODE INTEGER, UOM_CODE_SOURCE_COORD_DIFF INTEGER,
  UOM_CODE_TARGET_COORD_DIFF INTEGER, REMARKS TEXT, INFORMATION_SOURCE TEXT, DATA_SOURCE TEXT, REVISION_DATE TEXT,
  CHANGE_ID TEXT, SHOW_OPERATION INTEGER, DEPRECATED INTEGER);
INSERT INTO coordinate_operation
  SELECT CAST(c.code AS INTEGER), c.name, 'conversion', NULL, NULL, NULL, NULL, a.a, NULL, NULL,
         CAST(c.method_code AS INTEGER), NULL, NULL, c.description, NULL, 'EPSG', (SELECT d FROM fecha), NULL, 1, c.deprecated
  FROM p.conversion_table c LEFT JOIN area_objeto a ON a.t = 'conversion' AND a.c = CAST(c.code AS INTEGER)
  WHERE c.auth_name = 'EPSG' AND c.method_auth_name = 'EPSG';
INSERT INTO coordinate_operation
  SELECT CAST(h.code AS INTEGER), h.name, 'transformation', CAST(h.source_crs_code AS INTEGER),
         CAST(h.target_crs_code AS INTEGER), h.operation_version, NULL, a.a, NULL, h.accuracy,
         CAST(h.method_code AS INTEGER), NULL, NULL, h.description, NULL, 'EPSG', (SELECT d FROM fecha), NULL, 1, h.deprecated
  FROM p.helmert_transformation_table h
       LEFT JOIN area_objeto a ON a.t = 'helmert_transformation' AND a.c = CAST(h.code AS INTEGER)
  WHERE h.auth_name = 'EPSG' AND h.method_auth_name = 'EPSG' AND h.source_crs_auth_name = 'EPSG'
        AND h.target_crs_auth_name = 'EPSG';
INSERT INTO coordinate_operation
  SELECT CAST(g.code AS INTEGER), g.name, 'transformation', CAST(g.source_crs_code AS INTEGER),
         CAST(g.target_crs_code AS INTEGER), g.operation_version, NULL, a.a, NULL, g.accuracy,
         CAST(g.method_code AS INTEGER), NULL, NULL, g.description, NULL, 'EPSG', (SELECT d FROM fecha), NULL, 1, g.deprecated
  FROM p.grid_transformation g LEFT JOIN area_objeto a ON a.t = 'grid_transformation' AND a.c = CAST(g.code AS INTEGER)
  WHERE g.auth_name = 'EPSG' AND g.method_auth_name = 'EPSG' AND g.source_crs_auth_name = 'EPSG'
        AND g.target_crs_auth_name = 'EPSG';

-- Parameter values, one row per value, with the position each has in its
-- operation (from which the methods' parameter order is taken below).
CREATE TABLE "coordinate_operation parameter value" (
  COORD_OP_CODE INTEGER, COORD_OP_METHOD_CODE INTEGER, PARAMETER_CODE INTEGER, PARAMETER_VALUE REAL,
  PARAM_VALUE_FILE_REF TEXT, UOM_CODE INTEGER, PRIMARY KEY (COORD_OP_CODE, COORD_OP_METHOD_CODE, PARAMETER_CODE));
CREATE TEMP TABLE valor_posicion (op INTEGER, metodo INTEGER, param INTEGER, nombre TEXT, valor REAL, fichero TEXT,
                                  uom INTEGER, posicion INTEGER);
INSERT INTO valor_posicion
  SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), CAST(param1_code AS INTEGER), param1_name, param1_value, NULL, CAST(param1_uom_code AS INTEGER), 1
    FROM p.conversion WHERE auth_name = 'EPSG' AND param1_code IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), CAST(param2_code AS INTEGER), param2_name, param2_value, NULL, CAST(param2_uom_code AS INTEGER), 2
    FROM p.conversion WHERE auth_name = 'EPSG' AND param2_code IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), CAST(param3_code AS INTEGER), param3_name, param3_value, NULL, CAST(param3_uom_code AS INTEGER), 3
    FROM p.conversion WHERE auth_name = 'EPSG' AND param3_code IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), CAST(param4_code AS INTEGER), param4_name, param4_value, NULL, CAST(param4_uom_code AS INTEGER), 4
    FROM p.conversion WHERE auth_name = 'EPSG' AND param4_code IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), CAST(param5_code AS INTEGER), param5_name, param5_value, NULL, CAST(param5_uom_code AS INTEGER), 5
    FROM p.conversion WHERE auth_name = 'EPSG' AND param5_code IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), CAST(param6_code AS INTEGER), param6_name, param6_value, NULL, CAST(param6_uom_code AS INTEGER), 6
    FROM p.conversion WHERE auth_name = 'EPSG' AND param6_code IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), CAST(param7_code AS INTEGER), param7_name, param7_value, NULL, CAST(param7_uom_code AS INTEGER), 7
    FROM p.conversion WHERE auth_name = 'EPSG' AND param7_code IS NOT NULL;
-- Helmert transformations: translations, rotations and scale as EPSG numbers them.
INSERT INTO valor_posicion
  SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), 8605, 'X-axis translation', tx, NULL, CAST(translation_uom_code AS INTEGER), 1
    FROM p.helmert_transformation_table WHERE auth_name = 'EPSG' AND tx IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), 8606, 'Y-axis translation', ty, NULL, CAST(translation_uom_code AS INTEGER), 2
    FROM p.helmert_transformation_table WHERE auth_name = 'EPSG' AND ty IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), 8607, 'Z-axis translation', tz, NULL, CAST(translation_uom_code AS INTEGER), 3
    FROM p.helmert_transformation_table WHERE auth_name = 'EPSG' AND tz IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), 8608, 'X-axis rotation', rx, NULL, CAST(rotation_uom_code AS INTEGER), 4
    FROM p.helmert_transformation_table WHERE auth_name = 'EPSG' AND rx IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), 8609, 'Y-axis rotation', ry, NULL, CAST(rotation_uom_code AS INTEGER), 5
    FROM p.helmert_transformation_table WHERE auth_name = 'EPSG' AND ry IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), 8610, 'Z-axis rotation', rz, NULL, CAST(rotation_uom_code AS INTEGER), 6
    FROM p.helmert_transformation_table WHERE auth_name = 'EPSG' AND rz IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), 8611, 'Scale difference', scale_difference, NULL, CAST(scale_difference_uom_code AS INTEGER), 7
    FROM p.helmert_transformation_table WHERE auth_name = 'EPSG' AND scale_difference IS NOT NULL;
INSERT INTO valor_posicion
  SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), CAST(grid_param_code AS INTEGER), grid_param_name, NULL, grid_name, NULL, 1
    FROM p.grid_transformation WHERE auth_name = 'EPSG' AND grid_param_auth_name = 'EPSG' AND grid_name IS NOT NULL
  UNION ALL SELECT CAST(code AS INTEGER), CAST(method_code AS INTEGER), CAST(grid2_param_code AS INTEGER), grid2_param_name, NULL, grid2_name, NULL, 2
    FROM p.grid_transformation WHERE auth_name = 'EPSG' AND grid2_param_auth_name = 'EPSG' AND grid2_name IS NOT NULL;
INSERT OR IGNORE INTO "coordinate_operation parameter value"
  SELECT op, metodo, param, valor, fichero, uom FROM valor_posicion;

CREATE TABLE "coordinate_operation parameter" (
  PARAMETER_CODE INTEGER PRIMARY KEY, PARAMETER_NAME TEXT, DESCRIPTION TEXT, INFORMATION_SOURCE TEXT,
  DATA_SOURCE TEXT, REVISION_DATE TEXT, CHANGE_ID TEXT, DEPRECATED INTEGER);
INSERT OR IGNORE INTO "coordinate_operation parameter"
  SELECT param, MIN(nombre), NULL, NULL, 'EPSG', (SELECT d FROM fecha), NULL, 0 FROM valor_posicion GROUP BY param;

CREATE TABLE "coordinate_operation parameter usage" (
  COORD_OP_METHOD_CODE INTEGER, PARAMETER_CODE INTEGER, SORT_ORDER INTEGER, PARAM_SIGN_REVERSAL TEXT,
  PRIMARY KEY (COORD_OP_METHOD_CODE, PARAMETER_CODE));
INSERT INTO "coordinate_operation parameter usage"
  SELECT metodo, param, MIN(posicion), NULL FROM valor_posicion GROUP BY metodo, param;

CREATE INDEX crs_datum ON "coordinate reference system"(DATUM_CODE);
CREATE INDEX op_source ON coordinate_operation(SOURCE_CRS_CODE);
CREATE INDEX op_target ON coordinate_operation(TARGET_CRS_CODE);
CREATE INDEX value_op ON "coordinate_operation parameter value"(COORD_OP_CODE);

COMMIT;
