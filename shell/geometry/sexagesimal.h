#pragma once
// Angles split into degrees, minutes and seconds: the one way every reader,
// writer and screen takes an angle apart. Both take the magnitude (the sign
// is the caller's to show), and a value that is not finite or too large for
// whole degrees (beyond 2e9) gives zeros.

// Decimal degrees: whole degrees, whole minutes, seconds. A minute or second
// that rounding brings to 60 is carried into the next larger unit.
void SepararSexagesimal(double grados, int& g, int& m, double& s);
// The same with the seconds rounded to that many decimals, carrying a 60
// that the rounding gives, so that a printed value never shows 60.
void SepararSexagesimal(double grados, int& g, int& m, double& s, int decimales);

// Packed NMEA ddmm.mmmm: whole degrees, whole minutes, seconds. The minutes
// are taken as v - 100 x degrees, which is exact, so 4015.0 is 40 15 0 and
// never 40 14 59.999...; with decimales >= 0 the seconds are rounded to that
// many decimals and a 60 that the rounding gives is carried, so a printed
// value never shows 60.
void SepararSexagesimalNMEA(double valor, int& g, int& m, double& s, int decimales);
void SepararSexagesimalNMEA(double valor, int& g, int& m, double& s);
