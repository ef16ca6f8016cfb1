#pragma once
// What the stake-out screens keep of the rover for the sun orientation: the
// receiver's place and UTC moment as the live position gave them. The
// display codes, reference point and last staked point of the stake-out view
// are the working values of gnss/working_values.h.
struct VistaReplanteo {
  double latitud;   // signed NMEA ddmm.mmmm, north positive
  double longitud;  // signed NMEA dddmm.mmmm, east positive
  char fecha[20];   // dd/mm/yyyy, "(u)" or "(l)" after it (PosicionGPS::fecha)
  char hora[22];    // hh:mm:ss.cc, "(u)" or "(l)" after it (PosicionGPS::hora)
};
extern VistaReplanteo gVistaReplanteo;
