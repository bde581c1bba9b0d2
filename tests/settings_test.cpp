// The INI layer on real files: Windows profile rules, GBK on disk, atomic writes.
#include <filesystem>

#include "platform/settings.h"
#include "tests/harness.h"

namespace qltest {

class Ini : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.path() + "\\ql.ini";  // the program's own "\" separator
    std::string bytes() const { return fileBytes(dir.file("ql.ini")); }
};

TEST_F(Ini, ReadsDefaultsWithoutCreatingTheFile) {
    EXPECT_EQ(readIniValue(path, "gjl", "xs", "1"), "1");
    EXPECT_EQ(readIniValue(path, "bh", "yhm"), "");
    EXPECT_FALSE(std::filesystem::exists(dir.file("ql.ini")));
}

TEST_F(Ini, WritesSectionsAndKeysWithCrLf) {
    ASSERT_TRUE(writeIniValue(path, "dyc", "kq", "1"));
    ASSERT_TRUE(writeIniValue(path, "kj", "kq", "1"));
    ASSERT_TRUE(writeIniValue(path, "dyc", "other", "x"));
    ASSERT_TRUE(writeIniValue(path, "kj", "kq", "0"));
    EXPECT_EQ(bytes(), "[dyc]\r\nkq=1\r\nother=x\r\n[kj]\r\nkq=0\r\n");
}

TEST_F(Ini, MatchesNamesWithoutCaseAndTrimsSpacesKeepingOtherLines) {
    putFile(dir.file("ql.ini"), "; my notes\n[ GJ ]\n  KQ =  2  \n# kept\n[extra]\nfoo = bar\n");
    EXPECT_EQ(readIniValue(path, "gj", "kq", "0"), "2");
    ASSERT_TRUE(writeIniValue(path, "gj", "mr", "2230"));
    ASSERT_TRUE(writeIniValue(path, "gj", "kq", "1"));
    EXPECT_EQ(bytes(), "; my notes\r\n[ GJ ]\r\nkq=1\r\nmr=2230\r\n# kept\r\n[extra]\r\nfoo = bar\r\n");
}

TEST_F(Ini, PresentEmptyValueReadsEmptyAndCommentsAreNotKeys) {
    putFile(dir.file("ql.ini"), "[bh]\r\n;kq=1\r\nyhm=\r\n");
    EXPECT_EQ(readIniValue(path, "bh", "kq", "d"), "d");
    EXPECT_EQ(readIniValue(path, "bh", "yhm", "d"), "");
}

TEST_F(Ini, ChineseTextIsGbkOnDiskAndUtf8Inside) {
    ASSERT_TRUE(writeIniValue(path, "bh", "yhm", "张三"));
    EXPECT_EQ(bytes(), "[bh]\r\nyhm=\xD5\xC5\xC8\xFD\r\n");
    EXPECT_EQ(readIniValue(path, "bh", "yhm"), "张三");
}

TEST_F(Ini, FailedWriteLeavesTheOldFileWhole) {
    putFile(dir.file("ql.ini"), "[kj]\r\nkq=1\r\n");
    std::filesystem::create_directory(dir.file("ql.ini.tmp"));  // the temporary file cannot be made
    EXPECT_FALSE(writeIniValue(path, "kj", "kq", "0"));
    EXPECT_EQ(bytes(), "[kj]\r\nkq=1\r\n");
    EXPECT_FALSE(writeIniValue(dir.path() + "\\missing\\ql.ini", "kj", "kq", "0"));
}

}  // namespace qltest
