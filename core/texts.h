// Small text helpers shared by the program's parts. Texts are UTF-8; lengths
// count characters, not bytes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ql {

// A plain decimal number (spaces around it, a sign, digits, one decimal
// point) gives its value; any other text gives no number.
std::optional<double> numberFromText(const std::string& text);
// No number equals nothing; numbers are equal within 1e-7.
bool sameNumber(const std::optional<double>& number, double value);
// A number whose value is a whole number from `low` to `high` ("7", " 07 ",
// "7.0"); anything else, a fraction or a number out of range gives none.
std::optional<int> wholeNumberIn(const std::string& text, int low, int high);

size_t charCount(const std::string& text);
std::string firstChars(const std::string& text, size_t n);
std::string lastChars(const std::string& text, size_t n);
// "0" put in front up to two characters; a longer text is taken whole.
std::string padTwo(const std::string& text);
// Cut at every "|"; the empty text gives no entry.
std::vector<std::string> splitAtBar(const std::string& text);
std::string joinWithBar(const std::vector<std::string>& entries);
// The text with every occurrence of `from` replaced by `to` (an empty `from`
// replaces nothing).
std::string replaceText(const std::string& text, const std::string& from, const std::string& to = "");

}  // namespace ql
