#include "report/xml_text.h"

#include <gtest/gtest.h>

namespace tkr::test {
namespace {

struct EscapeCase {
  std::string_view text;
  std::string_view escaped;
};

constexpr EscapeCase kEscapeCases[] = {
    {"Plan & \"Bau\" <1>.tkr", "Plan &amp; &quot;Bau&quot; &lt;1&gt;.tkr"},
    {"O'Brien", "O&#39;Brien"},
    {"B\xC3\xBC" "ro \xE2\x82\xAC \xF0\x9F\x98\x80", "B\xC3\xBC" "ro \xE2\x82\xAC \xF0\x9F\x98\x80"},  // kept as it is
    {"tab\tline\ncr\r", "tab\tline\ncr\r"},
    {"bell\x07" "esc\x1B", "bell\xEF\xBF\xBD" "esc\xEF\xBF\xBD"},  // not allowed in XML 1.0
    {"us\x1F" "vt\x0B" "ff\x0C" "bs\x08" "so\x0E" "soh\x01",  // the rest of C0 up to U+001F alike
     "us\xEF\xBF\xBD" "vt\xEF\xBF\xBD" "ff\xEF\xBF\xBD" "bs\xEF\xBF\xBD" "so\xEF\xBF\xBD" "soh\xEF\xBF\xBD"},
    {{"nul\0.", 5}, "nul\xEF\xBF\xBD."},
    {"space \x20 del \x7F", "space \x20 del \x7F"},  // the first printable character; DEL is allowed
    {"latin1 \xFC.tkr", "latin1 \xEF\xBF\xBD.tkr"},                // a byte that is not UTF-8
    {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},              // a sequence cut short
    {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
    {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"", ""},
};

TEST(XmlEscape, EscapesMarkupAndReplacesWhatXmlCannotCarry) {
  for (const EscapeCase& c : kEscapeCases) EXPECT_EQ(c.escaped, XmlEscape(c.text)) << "text: " << c.text;
}

// The ellipsis counts towards max: with 8, it is followed by the last seven characters.
struct TailCase {
  std::string_view text;
  std::size_t max;
  std::string_view kept;
};

constexpr TailCase kTailCases[] = {
    {"short.tkr", 9, "short.tkr"},
    {"C:\\Anlagen\\B\xC3\xBC" "ro.tkr", 8, "\xE2\x80\xA6\xC3\xBC" "ro.tkr"},  // counts characters, not bytes
    {"abcdef", 1, "\xE2\x80\xA6"},
    {"abcdef", 0, ""},
};

TEST(KeepTail, KeepsTheEndAndMarksTheCut) {
  for (const TailCase& c : kTailCases) EXPECT_EQ(c.kept, KeepTail(c.text, c.max)) << c.text << " / " << c.max;
}

}  // namespace
}  // namespace tkr::test
