// The one error line: bytes from bad input are escaped when they could break the line, drive
// the terminal or are no text at all; valid UTF-8 is printed as it is.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "app/cli/ErrorLine.h"

namespace {

std::string ErrorLineOf(std::string_view message) {
    std::ostringstream captured;
    std::streambuf* const old = std::cerr.rdbuf(captured.rdbuf());
    const int code = FailWithLine(message);
    std::cerr.rdbuf(old);
    EXPECT_EQ(code, 2);
    return captured.str();
}

}  // namespace

TEST(ErrorLine, EscapesWhatIsNotPrintableTextAndKeepsValidUtf8) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x94", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x94"},
        {"a\nb\tc\rd\x1b[2J\x7f", "a\\nb\\tc\\rd\\x1b[2J\\x7f"},
        {"stray \x80 and \xff", "stray \\x80 and \\xff"},
        {"cut short \xe2\x82", "cut short \\xe2\\x82"},
        {"cut \xe2\x82 before", "cut \\xe2\\x82 before"},
        {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xc0\\xaf \\xe0\\x80\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"past the last code point \xf4\x90\x80\x80", "past the last code point \\xf4\\x90\\x80\\x80"},
        {"C1 control \xc2\x9b"
         "31m",
         "C1 control \\xc2\\x9b31m"},
        {"just past the C1 controls \xc2\xa0", "just past the C1 controls \xc2\xa0"},
    };
    for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorLineOf(message), "bellybash: " + shown + "\n");
}
