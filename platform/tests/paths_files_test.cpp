#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "platform/testing/temp_root.h"

using plat::testing::TempRoot;

TEST(Paths, ResolvesCaseInsensitivelyAndStaysInsideRoot) {
  TempRoot root;
  root.Write("/Msl/es/qov.bdc", "codes");
  struct Case {
    const char* path;
    bool ok;
  } cases[] = {
      {"\\Msl\\ES\\QOV.BDC", true}, {"\\msl\\es\\qov.bdc", true},  {"Msl\\es\\Qov.Bdc", true},
      {"\\Msl\\..\\Msl\\es\\qov.bdc", true}, {"..\\..\\etc\\passwd", false}, {"\\Msl\\..\\..\\x", false},
      {"\\Msl\\es\\missing.bdc", false},  {"", false},
  };
  for (const auto& c : cases) {
    std::string real;
    EXPECT_EQ(plat::ResolvePath(c.path, real), c.ok) << c.path;
    if (c.ok) {
      EXPECT_EQ(real, root.path() + "/Msl/es/qov.bdc") << c.path;
    }
  }
  FILE* f = plat::FOpen("\\MSL\\Es\\QOV.bdc", "rb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
}

TEST(Paths, AccentedNamesMatchAcrossCodePages) {
  TempRoot root;
  root.Write("/Msl/Camión.txt", "x");  // stored as UTF-8 on disk
  EXPECT_TRUE(plat::FileExists("\\Msl\\CAMI\xD3N.TXT"));  // program text is Windows-1252
}

TEST(Files, FolderIsNeverAnOpenableFile) {
  TempRoot root;
  ASSERT_TRUE(CreateDirectory("\\Msl", nullptr));
  EXPECT_FALSE(CreateDirectory("\\Msl", nullptr));  // exists already
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(plat::FOpen("\\Msl", "rb"), nullptr);
  EXPECT_EQ(plat::FOpen("\\Msl", "w"), nullptr);
  EXPECT_FALSE(plat::FileExists("\\Msl"));
  EXPECT_EQ(plat::FileSize("\\Msl"), -1);
  EXPECT_EQ(GetFileAttributes("\\Msl") & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
}

TEST(Files, EnumeratesWithPatternsAndStorageCards) {
  TempRoot root;
  root.Write("/Geo/a.ntr", "1");
  root.Write("/Geo/B.NTR", "22");
  root.Write("/Geo/c.txt", "333");
  root.Write("/Geo/noext", "");
  std::filesystem::create_directories(root.path() + "/../" + std::filesystem::path(root.path()).filename().string() + "-card");
  std::string card = root.path() + "-card";
  plat::SetStorageCards({{"Storage Card", card}});
  auto list = [](const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATA d;
    HANDLE h = FindFirstFile(pattern, &d);
    if (h == INVALID_HANDLE_VALUE) return names;
    do names.push_back(d.cFileName + std::string(d.dwFileAttributes & FILE_ATTRIBUTE_TEMPORARY ? "+t" : ""));
    while (FindNextFile(h, &d));
    FindClose(h);
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(list("\\Geo\\*.ntr"), (std::vector<std::string>{"B.NTR", "a.ntr"}));
  EXPECT_EQ(list("\\Geo\\*.*").size(), 4u);
  EXPECT_TRUE(list("\\Geo\\*.gsb").empty());
  auto top = list("\\*");
  EXPECT_NE(std::find(top.begin(), top.end(), "Storage Card+t"), top.end());
  root.Write("/x.txt", "");
  ASSERT_TRUE(CopyFile("\\x.txt", "\\Storage Card\\y.txt", TRUE));
  EXPECT_TRUE(std::filesystem::exists(card + "/y.txt"));
  plat::SetStorageCards({});
  std::filesystem::remove_all(card);
}

TEST(Files, CopyMoveDelete) {
  TempRoot root;
  root.Write("/a.txt", "alpha");
  root.Write("/b.txt", "beta");
  EXPECT_FALSE(CopyFile("\\a.txt", "\\b.txt", TRUE));
  EXPECT_TRUE(CopyFile("\\a.txt", "\\B.TXT", FALSE));  // overwrites b.txt whatever its case
  EXPECT_EQ(root.Read("/b.txt"), "alpha");
  EXPECT_TRUE(MoveFile("\\a.txt", "\\c.txt"));
  EXPECT_FALSE(plat::FileExists("\\a.txt"));
  EXPECT_TRUE(DeleteFile("\\c.txt"));
  EXPECT_FALSE(DeleteFile("\\c.txt"));
  ULARGE_INTEGER freeBytes{}, total{}, totalFree{};
  EXPECT_TRUE(GetDiskFreeSpaceEx("\\", &freeBytes, &total, &totalFree));
  EXPECT_GT(total.QuadPart, 0u);
}

TEST(AtomicFile, ReplacesWholeOrLeavesOldIntact) {
  TempRoot root;
  root.Write("/Msl/job.prj", "old content");
  ASSERT_TRUE(plat::WriteFileAtomically("\\Msl\\job.prj", "new content"));
  EXPECT_EQ(root.Read("/Msl/job.prj"), "new content");

  {  // abandoned before commit: old stays, no temporary left behind
    plat::AtomicFile f;
    ASSERT_TRUE(f.Open("\\Msl\\job.prj"));
    std::fputs("half", f.file());
  }
  EXPECT_EQ(root.Read("/Msl/job.prj"), "new content");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path() + "/Msl"), {}), 1);

  if (::geteuid() != 0) {  // root ignores folder permissions
    ::chmod((root.path() + "/Msl").c_str(), 0555);
    EXPECT_FALSE(plat::WriteFileAtomically("\\Msl\\job.prj", "lost?"));
    ::chmod((root.path() + "/Msl").c_str(), 0755);
    EXPECT_EQ(root.Read("/Msl/job.prj"), "new content");
  }
}

TEST(AtomicFile, FullDiskKeepsOldFile) {
  // /dev/full fails every write; an atomic file whose data cannot be written
  // must not commit. Simulate it by closing the stream's descriptor first.
  TempRoot root;
  root.Write("/d.txt", "keep me");
  plat::AtomicFile f;
  ASSERT_TRUE(f.Open("\\d.txt"));
  std::string big(1 << 16, 'x');
  ::close(::fileno(f.file()));  // every later write fails like a full disk
  std::fwrite(big.data(), 1, big.size(), f.file());
  EXPECT_FALSE(f.Commit());
  EXPECT_EQ(root.Read("/d.txt"), "keep me");
}

TEST(Text, Cp1252RoundTripsAndCaseRules) {
  std::string s = "Subíndice \x80 \xD1" "o\xF1o";  // í, euro, Ñ, ñ
  std::string latin = plat::Utf8ToCp1252("Subíndice € Ñoño");
  EXPECT_EQ(plat::Utf8ToCp1252(plat::Cp1252ToUtf8(latin)), latin);
  EXPECT_EQ(plat::CompareNoCase("\xD1" "ANDU", "\xF1" "andu"), 0);
  EXPECT_NE(plat::FindNoCase("ERROR FATAL: Archivo", "archivo"), std::string::npos);
  EXPECT_TRUE(plat::WildcardMatch("*.ntr", "SITIO.NTR"));
  EXPECT_TRUE(plat::WildcardMatch("*.*", "noext"));
  EXPECT_FALSE(plat::WildcardMatch("*.ntr", "a.ntrx"));
  char field[5];
  EXPECT_FALSE(plat::CopyBounded(field, sizeof field, "abcdef"));
  EXPECT_STREQ(field, "abcd");
  (void)s;
}
