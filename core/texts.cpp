/*
 * Parses plain decimal text into numbers and into whole numbers within a range, and handles UTF-8
 * text by characters. Any byte of the form 10xxxxxx continues a character, so counting and cutting
 * look only at the bytes that begin one. splitAtBar and joinWithBar convert between bar-joined
 * text and its entries, and replaceText swaps occurrences from left to right.
 */
#include "core/texts.h"

#include <cmath>
#include <cstdlib>

namespace ql {

std::optional<double> numberFromText(const std::string& text) {
    // Only spaces are trimmed, so a tab around the number makes the text no number.
    size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return std::nullopt;
    size_t e = text.find_last_not_of(' ');
    std::string t = text.substr(b, e - b + 1);
    size_t i = 0, digits = 0, points = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    // A second point fails the test ++points == 1 and ends the parse, so "1.2.3" gives none.
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') ++digits;
        else if (t[i] == '.' && ++points == 1) continue;
        else return std::nullopt;
    }
    // A lone sign or point, such as "-" or ".", has no digit and gives none; "+.5" passes, and
    // strtod reads it as 0.5.
    if (digits == 0) return std::nullopt;
    return std::strtod(t.c_str(), nullptr);
}

bool sameNumber(const std::optional<double>& number, double value) {
    return number && std::fabs(*number - value) <= 1e-7;
}

std::optional<int> wholeNumberIn(const std::string& text, int low, int high) {
    std::optional<double> number = numberFromText(text);
    // "7.0" passes as 7 because trunc leaves it unchanged; "7.5" fails that test.
    if (!number || std::trunc(*number) != *number || *number < low || *number > high) return std::nullopt;
    return static_cast<int>(*number);
}

static bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t charCount(const std::string& text) {
    size_t n = 0;
    for (char c : text) n += isContinuation(c) ? 0 : 1;
    return n;
}

// The byte offset where character `index` begins.
static size_t offsetOfChar(const std::string& text, size_t index) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(text[i])) continue;
        // Each lead byte begins character n; an index past the end gives the text's size, so
        // firstChars then returns the whole text.
        if (n++ == index) return i;
    }
    return text.size();
}

std::string firstChars(const std::string& text, size_t n) { return text.substr(0, offsetOfChar(text, n)); }

std::string lastChars(const std::string& text, size_t n) {
    size_t count = charCount(text);
    // For "héllo", which has five characters, lastChars with n = 2 cuts at character 3 and gives
    // "lo".
    return count <= n ? text : text.substr(offsetOfChar(text, count - n));
}

std::string padTwo(const std::string& text) {
    size_t count = charCount(text);
    return count >= 2 ? text : std::string(2 - count, '0') + text;
}

std::vector<std::string> splitAtBar(const std::string& text) {
    std::vector<std::string> entries;
    if (text.empty()) return entries;
    size_t start = 0;
    for (;;) {
        size_t bar = text.find('|', start);
        // Empty entries are kept: "a||b" gives "a", "", "b", and "a|" gives "a", "".
        entries.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return entries;
}

std::string joinWithBar(const std::vector<std::string>& entries) {
    std::string joined;
    for (size_t i = 0; i < entries.size(); ++i) joined += (i ? "|" : "") + entries[i];
    return joined;
}

std::string replaceText(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string out;
    size_t start = 0;
    // The search resumes after each match, so matches never overlap: replacing "aa" in "aaa" keeps
    // the last "a".
    for (size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size())
        out.append(text, start, at - start).append(to);
    return out.append(text, start, std::string::npos);
}

}  // namespace ql
