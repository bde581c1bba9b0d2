// The INI layer on real files: Windows profile rules, GBK on disk, atomic writes.
#include <filesystem>

#include "platform/settings.h"
#include "tests/harness.h"

namespace qltest {

// Fixture giving each test a fresh temporary directory. The INI functions get path, with its "\"
// separator, while bytes() reads the same file through dir.file so that tests can compare the
// exact bytes on disk.
class Ini : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.path() + "\\ql.ini";  // the program's own "\" separator
    std::string bytes() const { return fileBytes(dir.file("ql.ini")); }
};

// A missing file is not an error. The given default comes back, an omitted default reads as empty,
// and reading never creates the file.
TEST_F(Ini, ReadsDefaultsWithoutCreatingTheFile) {
    EXPECT_EQ(readIniValue(path, "gjl", "xs", "1"), "1");
    EXPECT_EQ(readIniValue(path, "bh", "yhm"), "");
    EXPECT_FALSE(std::filesystem::exists(dir.file("ql.ini")));
}

// A new key joins the end of its own section, so other lands after kq in dyc and not at the end of
// the file. A new section is appended, and an existing key is changed in place, so kj/kq ends at
// 0. All lines end in CRLF.
TEST_F(Ini, WritesSectionsAndKeysWithCrLf) {
    ASSERT_TRUE(writeIniValue(path, "dyc", "kq", "1"));
    ASSERT_TRUE(writeIniValue(path, "kj", "kq", "1"));
    ASSERT_TRUE(writeIniValue(path, "dyc", "other", "x"));
    ASSERT_TRUE(writeIniValue(path, "kj", "kq", "0"));
    EXPECT_EQ(bytes(), "[dyc]\r\nkq=1\r\nother=x\r\n[kj]\r\nkq=0\r\n");
}

// "[ GJ ]" and "  KQ =  2  " serve gj/kq because names match without case and with spaces trimmed.
// The rewritten key becomes kq=1 under the header as it stands. The new mr goes after the
// section's last key and before "# kept". Other lines keep their bytes, except that LF becomes
// CRLF.
TEST_F(Ini, MatchesNamesWithoutCaseAndTrimsSpacesKeepingOtherLines) {
    putFile(dir.file("ql.ini"), "; my notes\n[ GJ ]\n  KQ =  2  \n# kept\n[extra]\nfoo = bar\n");
    EXPECT_EQ(readIniValue(path, "gj", "kq", "0"), "2");
    ASSERT_TRUE(writeIniValue(path, "gj", "mr", "2230"));
    ASSERT_TRUE(writeIniValue(path, "gj", "kq", "1"));
    EXPECT_EQ(bytes(), "; my notes\r\n[ GJ ]\r\nkq=1\r\nmr=2230\r\n# kept\r\n[extra]\r\nfoo = bar\r\n");
}

// The ';' line holds kq=1 but is no key, so the default comes back. A present yhm with nothing
// after '=' reads as empty, not as the default.
TEST_F(Ini, PresentEmptyValueReadsEmptyAndCommentsAreNotKeys) {
    putFile(dir.file("ql.ini"), "[bh]\r\n;kq=1\r\nyhm=\r\n");
    EXPECT_EQ(readIniValue(path, "bh", "kq", "d"), "d");
    EXPECT_EQ(readIniValue(path, "bh", "yhm", "d"), "");
}

// Callers pass and get UTF-8. A file without a byte order mark is written in GBK, so the two
// characters become four bytes on disk and read back unchanged.
TEST_F(Ini, ChineseTextIsGbkOnDiskAndUtf8Inside) {
    ASSERT_TRUE(writeIniValue(path, "bh", "yhm", "张三"));
    EXPECT_EQ(bytes(), "[bh]\r\nyhm=\xD5\xC5\xC8\xFD\r\n");
    EXPECT_EQ(readIniValue(path, "bh", "yhm"), "张三");
}

// The write goes through ql.ini.tmp beside the target. A directory of that name makes the step
// fail, so the call returns false and the old bytes stay. A target in a folder that does not exist
// also returns false.
TEST_F(Ini, FailedWriteLeavesTheOldFileWhole) {
    putFile(dir.file("ql.ini"), "[kj]\r\nkq=1\r\n");
    std::filesystem::create_directory(dir.file("ql.ini.tmp"));  // the temporary file cannot be made
    EXPECT_FALSE(writeIniValue(path, "kj", "kq", "0"));
    EXPECT_EQ(bytes(), "[kj]\r\nkq=1\r\n");
    EXPECT_FALSE(writeIniValue(dir.path() + "\\missing\\ql.ini", "kj", "kq", "0"));
}

// A file that is there but cannot be read: a link that leads to itself
// fails to open for anyone, also for root, where a file without read rights
// would still be read.
void makeUnreadable(const std::string& path) {
    // Any file already there is removed first, because create_symlink fails when the link name
    // exists.
    std::filesystem::remove(path);
    std::filesystem::create_symlink(path, path);
}

TEST_F(Ini, UnreadableFileReadsDefaultsAndAWriteLeavesItAsItIs) {
    makeUnreadable(dir.file("ql.ini"));
    EXPECT_FALSE(iniFileReadable(path));
    EXPECT_EQ(readIniValue(path, "gjl", "xs", "1"), "1");
    EXPECT_FALSE(writeIniValue(path, "dyc", "kq", "1"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("ql.ini")));  // not replaced by a file of one key
    EXPECT_TRUE(iniFileReadable(dir.path() + "\\none.ini"));  // a missing file reads as empty
}

const std::string utf8Bom = "\xEF\xBB\xBF";
// Builds UTF-16 LE from ASCII only: the FF FE mark, then each char followed by a zero byte.
std::string utf16(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

// Every kind of line end is turned into CRLF on write, and the file's mark and encoding are kept.
// Empty lines stay, and the last line gets an end.
TEST_F(Ini, ByteOrderMarksAndLineEndsAsEditorsLeaveThem) {
    struct Case {
        const char* name;
        std::string file, written;  // as on disk, and after gj/mr is written
    } cases[] = {
        {"UTF-8 with its mark", utf8Bom + "[dyc]\r\nkq=1\r\n[gj]\r\nkq=2\r\n",
         utf8Bom + "[dyc]\r\nkq=1\r\n[gj]\r\nkq=2\r\nmr=2230\r\n"},
        {"UTF-16 LE with its mark", utf16("[dyc]\r\nkq=1\r\n[gj]\r\nkq=2\r\n"),
         utf16("[dyc]\r\nkq=1\r\n[gj]\r\nkq=2\r\nmr=2230\r\n")},
        {"lone CR", "[dyc]\rkq=1\r[gj]\rkq=2\r", "[dyc]\r\nkq=1\r\n[gj]\r\nkq=2\r\nmr=2230\r\n"},
        {"CR CR LF", "[dyc]\r\r\nkq=1\r\r\n[gj]\r\r\nkq=2\r\r\n",
         "[dyc]\r\nkq=1\r\n[gj]\r\nkq=2\r\nmr=2230\r\n"},
        {"LF, an empty line kept, no end at the end", "[dyc]\nkq=1\n\n[gj]\nkq=2",
         "[dyc]\r\nkq=1\r\n\r\n[gj]\r\nkq=2\r\nmr=2230\r\n"},
    };
    // The same file is reused, so putFile overwrites the previous case's output, and SCOPED_TRACE
    // names the case in any failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putFile(dir.file("ql.ini"), c.file);
        EXPECT_EQ(readIniValue(path, "dyc", "kq", "0"), "1");
        EXPECT_EQ(readIniValue(path, "gj", "kq", "0"), "2");  // no CR left in a value
        ASSERT_TRUE(writeIniValue(path, "gj", "mr", "2230"));
        EXPECT_EQ(bytes(), c.written);
    }
}

// Files with a UTF-8 or UTF-16 mark are written back in that encoding, not GBK. In the UTF-16 case
// the existing line's raw bytes must survive. The appended line carries no second mark, hence
// substr(2).
TEST_F(Ini, ChineseTextInUtf8AndUtf16FilesStaysInTheirEncoding) {
    putFile(dir.file("ql.ini"), utf8Bom + "[bh]\r\nyhm=张三\r\n");
    EXPECT_EQ(readIniValue(path, "bh", "yhm"), "张三");
    ASSERT_TRUE(writeIniValue(path, "bh", "kq", "李四"));
    EXPECT_EQ(bytes(), utf8Bom + "[bh]\r\nyhm=张三\r\nkq=李四\r\n");

    // 张 U+5F20, and U+1F600 as a surrogate pair, in UTF-16 LE.
    putFile(dir.file("ql.ini"), utf16("[bh]\r\nyhm=") + std::string("\x20\x5F\x3D\xD8\x00\xDE\r\0\n\0", 10));
    EXPECT_EQ(readIniValue(path, "bh", "yhm"), "张\xF0\x9F\x98\x80");
    ASSERT_TRUE(writeIniValue(path, "bh", "kq", "1"));
    EXPECT_EQ(bytes(), utf16("[bh]\r\nyhm=") + std::string("\x20\x5F\x3D\xD8\x00\xDE\r\0\n\0", 10) +
                           utf16("kq=1\r\n").substr(2));
}

// This form reads one file and writes another. The target gets every line of the source plus the
// new key, and the source stays unchanged.
TEST_F(Ini, WriteToAnotherFileKeepsEveryLineOfTheOneRead) {
    putFile(dir.file("ql.ini"), "; notes\r\n[kj]\r\nkq=0\r\n");
    const std::string other = dir.path() + "\\other.ini";
    ASSERT_TRUE(writeIniValue(path, other, "gjl", "xs", "0"));
    EXPECT_EQ(fileBytes(dir.file("other.ini")), "; notes\r\n[kj]\r\nkq=0\r\n[gjl]\r\nxs=0\r\n");
    EXPECT_EQ(bytes(), "; notes\r\n[kj]\r\nkq=0\r\n");
}

}  // namespace qltest
