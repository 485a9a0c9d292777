/*
 * Feeds texts to the JSON parser and checks what it hands back: the value for good input, or a
 * problem, a byte offset and an explanation for bad input. One table drives the failures through
 * the same checks, so a new case is a new row. The helpers that turn an offset into a line and
 * column, and raw bytes into printable ASCII, are tested on their own below.
 */
#include "tools/ParsedJson.h"
#include "tools/PrintableText.h"

#include <gtest/gtest.h>

namespace
{

using Vantrel::Tools::LineAndColumn;
using Vantrel::Tools::MAX_JSON_DEPTH;
using Vantrel::Tools::ParsedJson;
using Vantrel::Tools::ParseJson;

TEST(ParsedJson, ParsesWhatIsJson)
{
    const ParsedJson parsed = ParseJson(R"({"a": [1, {"b": "[[{{"}], "c": 1e300})");
    ASSERT_TRUE(parsed.Ok()) << parsed.Detail;
    // Brackets inside a text are data, so they must come back unchanged and open no level.
    EXPECT_EQ(parsed.Value["a"][1]["b"], "[[{{");
    EXPECT_EQ(parsed.Value["c"], 1e300);
}

// Each with the problem, the byte at which it was found and the start of the explanation.
TEST(ParsedJson, NamesTheProblemAndWhereItIs)
{
    // Exactly as deep as allowed: one more bracket at index 64 is the first refused byte. After
    // the six bytes of {"a":  the brace already fills one level, so the 64th bracket, at 6 + 64 -
    // 1 = 69, is refused.
    const std::string deepest(MAX_JSON_DEPTH, '[');
    struct Case
    {
        std::string Text;
        ParsedJson::EProblem Problem;
        std::size_t Offset;
        std::string Detail;
    } cases[] = {
        {"", ParsedJson::EProblem::Syntax, 0, "syntax error while parsing value - unexpected end of input"},
        {"{\"a\": 1,}", ParsedJson::EProblem::Syntax, 8, "syntax error while parsing object key"},
        {"[1e999]", ParsedJson::EProblem::Number, 1, "number overflow parsing '1e999'"},
        {"{\"a\": [2, -1E400]}", ParsedJson::EProblem::Number, 10, "number overflow parsing '-1E400'"},
        {deepest + "[", ParsedJson::EProblem::Depth, MAX_JSON_DEPTH, "nested deeper than 64 levels"},
        {"{\"a\": " + deepest, ParsedJson::EProblem::Depth, 6 + MAX_JSON_DEPTH - 1,
         "nested deeper than 64 levels"},
        // Brackets inside texts, escaped quotes included, do not count; closed ones free their level.
        {"[\"\\\"" + deepest + "\"]", ParsedJson::EProblem::None, 0, ""},
        {std::string(100, ' ') + "[[]" + deepest.substr(2) + "[]", ParsedJson::EProblem::Syntax, 0, ""},
        // Nothing is read past the limit: a megabyte of brackets is refused at once.
        {std::string(1 << 20, '['), ParsedJson::EProblem::Depth, MAX_JSON_DEPTH,
         "nested deeper than 64 levels"},
        // What the parser quotes is shown in printable form.
        {"[\"\xc3(\"]", ParsedJson::EProblem::Syntax, 3,
         "syntax error while parsing value - invalid string: "
         "ill-formed UTF-8 byte; last read: '\"\\xc3('"},
    };
    for (const Case& c : cases)
    {
        // Cut to 80 bytes, as one case is a megabyte long.
        SCOPED_TRACE(c.Text.substr(0, 80));
        const ParsedJson parsed = ParseJson(c.Text);
        EXPECT_EQ(parsed.Problem, c.Problem) << parsed.Detail;
        // A row with an empty Detail checks the kind of problem alone; its Offset of 0 is never
        // compared.
        if (c.Problem == ParsedJson::EProblem::None || c.Detail.empty())
        {
            continue;
        }
        EXPECT_EQ(parsed.Offset, c.Offset);
        // Searching backwards from position 0 can match only there, so this tests for a prefix.
        EXPECT_EQ(parsed.Detail.rfind(c.Detail, 0), 0u) << parsed.Detail;
        EXPECT_TRUE(parsed.Value.is_null());
    }
}

TEST(ParsedJson, LineAndColumnCountFromOne)
{
    EXPECT_EQ(LineAndColumn("", 0), "line 1, column 1");
    EXPECT_EQ(LineAndColumn("ab\ncd\n", 4), "line 2, column 2");
    EXPECT_EQ(LineAndColumn("ab\ncd\n", 6), "line 3, column 1");
    // An offset past the end counts as the end.
    EXPECT_EQ(LineAndColumn("ab", 99), "line 1, column 3");
}

TEST(PrintableText, EscapesWhatIsNotPrintableAsciiAndCutsLongText)
{
    // The explicit length 5 keeps the bytes after the embedded zero.
    EXPECT_EQ(Vantrel::Tools::PrintableText(std::string("a\0b\n\xff", 5)), "a\\x00b\\x0a\\xff");
    EXPECT_EQ(Vantrel::Tools::PrintableText("abcdef", 3), "abc...");
    EXPECT_EQ(Vantrel::Tools::PrintableText("abc", 3), "abc");
}

} // namespace
