#pragma once
// The handheld's one serial port as the links use it: "COM<n>:" at the baud
// of an index (0 = 9600 ... 4 = 115200, others 38400), 8N1, DTR and RTS
// off, no flow control, reads that return after 500 ms in all.
namespace rovlink {

int BaudOfIndex(int index);
// 1 opened, 0 not.
int openSerialPort(int port, int baudIndex);
int closeSerialPort();

}  // namespace rovlink
