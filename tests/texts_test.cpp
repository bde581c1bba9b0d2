// The text and number helpers every subsystem leans on: a number is a plain
// decimal (spaces around it, a sign, digits, one decimal point) and nothing
// else; lengths count characters, not bytes.
#include <optional>

#include "core/texts.h"
#include "tests/harness.h"

namespace qltest {
namespace {

// Each case pairs an input with the number numberFromText should give, or nullopt where the text
// is not a plain decimal. Exponents, hex prefixes, tabs, inner spaces, a doubled sign and
// non-ASCII digits all count as no number, while a lone point with digits on either side is
// enough.
TEST(Texts, NumberFromText) {
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"1.", 1.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1.2.3", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"\t5", std::nullopt},  // a tab is no space
        {"5\t", std::nullopt},
        {"１２", std::nullopt},  // full-width digits are no digits
        {"十二", std::nullopt},
        {"22", 22.0},
        {" 22 ", 22.0},
        {"07", 7.0},
        {"+07", 7.0},
        {"-3", -3.0},
        {"2 2", std::nullopt},
        {"+-1", std::nullopt},
        {"12:30", std::nullopt},
        {"|", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<double> got = numberFromText(c.text);
        // Presence is compared first, so a case expecting nothing fails when a number comes back.
        // The value compare below runs only when both sides hold one.
        EXPECT_EQ(got.has_value(), c.number.has_value()) << '"' << c.text << '"';
        if (got && c.number) {
            EXPECT_DOUBLE_EQ(*got, *c.number) << '"' << c.text << '"';
        }
    }
}

// Two numbers match when they differ by less than one ten-millionth. 2.00000005 is 5e-8 off and
// matches, while 2.000001 is 1e-6 off and does not.
TEST(Texts, SameNumberWithinOneTenMillionth) {
    EXPECT_TRUE(sameNumber(0.0, 0));
    EXPECT_TRUE(sameNumber(2.00000005, 2));
    EXPECT_FALSE(sameNumber(2.000001, 2));
    EXPECT_FALSE(sameNumber(std::nullopt, 0));  // no number equals nothing, not even 0
    // An empty text gives nullopt, so this checks both helpers together: a blank never compares
    // equal to zero.
    EXPECT_FALSE(sameNumber(numberFromText(""), 0));
}

// Every column counts characters, not bytes: the nine-character mixed text is far longer in bytes.
// padTwo puts one '0' before a one-character text and makes the empty text "00", so its result
// always has at least two characters.
TEST(Texts, CharactersNotBytes) {
    const struct {
        const char* text;
        size_t count;
        const char* firstTwo;
        const char* lastFive;
        const char* padded;
    } cases[] = {
        {"", 0, "", "", "00"},
        {"5", 1, "5", "5", "05"},
        {"12", 2, "12", "12", "12"},
        {"123", 3, "12", "123", "123"},
        {"时", 1, "时", "时", "0时"},
        {"闹钟", 2, "闹钟", "闹钟", "闹钟"},
        {"闹钟1：12:30", 9, "闹钟", "12:30", "闹钟1：12:30"},
        {"12:30闹钟", 7, "12", ":30闹钟", "12:30闹钟"},
        {"|", 1, "|", "|", "0|"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(charCount(c.text), c.count) << c.text;
        EXPECT_EQ(firstChars(c.text, 2), c.firstTwo) << c.text;
        EXPECT_EQ(lastChars(c.text, 5), c.lastFive) << c.text;
        EXPECT_EQ(padTwo(c.text), c.padded) << c.text;
    }
}

// Each case runs both ways, so splitting and joining must undo each other on these texts. A lone
// bar gives two empty entries, a trailing bar keeps a trailing empty entry, and the empty text
// gives an empty list.
TEST(Texts, BarListsSplitAndJoinAlike) {
    using List = std::vector<std::string>;
    const struct {
        const char* text;
        List entries;
    } cases[] = {
        {"", {}},
        {"|", {"", ""}},
        {"12:30", {"12:30"}},
        {"12:30|08:05", {"12:30", "08:05"}},
        {"12:30|", {"12:30", ""}},
        {"a||b", {"a", "", "b"}},
        {"闹钟|时", {"闹钟", "时"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitAtBar(c.text), c.entries) << c.text;
        EXPECT_EQ(joinWithBar(c.entries), c.text) << c.text;
    }
}

}  // namespace
}  // namespace qltest
