// Stands in for the application manager: writes its argument vector, one
// argument per NUL-terminated entry, to the file named by
// FIELDORA_FAKE_MANAGER_RECORD, complete or not at all.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const char* record = std::getenv("FIELDORA_FAKE_MANAGER_RECORD");
  if (!record) return 2;
  std::string temp = std::string(record) + ".part";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return 3;
  for (int i = 0; i < argc; ++i) std::fwrite(argv[i], 1, std::string(argv[i]).size() + 1, f);
  if (std::fclose(f) != 0) return 4;
  return std::rename(temp.c_str(), record) == 0 ? 0 : 5;
}
