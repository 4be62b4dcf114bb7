#include <gtest/gtest.h>

#include "framework/FullPath.h"

namespace {

struct FullPathRow {
  const char* folder;
  const char* name;
  const char* expected;
};

TEST(MakeFullPath, JoinsNameToNormalisedFolder) {
  const FullPathRow rows[] = {
      {"C:/Games/App", "Tavrix.wav", "C:\\Games\\App\\Tavrix.wav"},
      {"C:\\Games\\App\\", "sounds\\a.wav", "C:\\Games\\App\\sounds\\a.wav"},
      {"C:\\Games\\App", "Tavrix.wav", "C:\\Games\\App\\Tavrix.wav"},
      // Doubled and mixed separators in the folder collapse to single backslashes.
      {"C:\\\\Games\\\\\\App\\\\", "Tavrix.wav", "C:\\Games\\App\\Tavrix.wav"},
      {"C://Games/\\App//", "Tavrix.wav", "C:\\Games\\App\\Tavrix.wav"},
      // The name's own directory is kept as written, forward slashes included.
      {"C:\\Games", "sounds/a.wav", "C:\\Games\\sounds/a.wav"},
      // Names without an extension, with dots in a directory, or with several dots.
      {"C:\\Games", "readme", "C:\\Games\\readme"},
      {"C:\\Games", "v1.2\\ding", "C:\\Games\\v1.2\\ding"},
      {"C:\\Games", "a.b.wav", "C:\\Games\\a.b.wav"},
      // A network folder keeps its leading pair of backslashes.
      {"\\\\server\\share\\\\App", "Tavrix.wav", "\\\\server\\share\\App\\Tavrix.wav"},
      {"//server/share", "x.wav", "\\\\server\\share\\x.wav"},
      // A name with a drive comes back unchanged, its slashes too.
      {"C:\\Games", "D:\\x.wav", "D:\\x.wav"},
      {"C:\\Games", "D:/music/x.wav", "D:/music/x.wav"},
      // So does a network name (as Browse returns it), in either slash.
      {"C:\\Games", "\\\\server\\share\\ding.wav", "\\\\server\\share\\ding.wav"},
      {"C:\\Games", "//server/share/ding.wav", "//server/share/ding.wav"},
  };
  for (const FullPathRow& r : rows) {
    SCOPED_TRACE(testing::Message() << r.folder << " + " << r.name);
    EXPECT_EQ(MakeFullPath(r.folder, r.name), r.expected);
  }
}

TEST(MakeFullPath, LeavesTheCallersFolderUnchanged) {
  const std::string folder = "C:/Games//App";
  MakeFullPath(folder, "x.wav");
  EXPECT_EQ(folder, "C:/Games//App");
}

TEST(ProgramPaths, FolderAndSiblingOfProgramFile) {
  EXPECT_EQ(FolderOfPath("C:\\A\\B\\x.exe"), "C:\\A\\B");
  EXPECT_EQ(FolderOfPath("x.exe"), "");
  EXPECT_EQ(FolderOfPath("C:\\x.exe"), "C:");
  EXPECT_EQ(ReplaceFileName("C:\\A\\B\\x.exe", "Tavrix.ini"), "C:\\A\\B\\Tavrix.ini");
  EXPECT_EQ(ReplaceFileName("x.exe", "Tavrix.ini"), "Tavrix.ini");
}

}  // namespace
