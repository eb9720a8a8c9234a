/*
 * Checks that fields written by CsvField come back unchanged from ParseCsv, that DetectSeparator
 * takes a text's separator from its header, and that ReadSeparatorLine accepts a leading sep= line
 * only in its exact form. The round trip and the detection run over tables of cases. The last test
 * pins the two numbers a record carries, its row as a spreadsheet shows it and its line in the
 * text.
 */
#include "provision/csv_records.h"

#include <gtest/gtest.h>

namespace tkr::provision {
namespace {

struct FieldCase {
  std::string_view value;
  char separator;
  std::string_view written;
};

// A line break alone must force quotes: the journal's lines and a plan's
// cells are read back record by record.
const FieldCase kFields[] = {
    {"Flur", ',', "Flur"},
    {"", ',', ""},
    {"Flur\nOst", ',', "\"Flur\nOst\""},
    {"Flur\rOst", ',', "\"Flur\rOst\""},
    {"Flur\r\nOst", ';', "\"Flur\r\nOst\""},
    {"a;b", ';', "\"a;b\""},
    {"a;b", ',', "a;b"},
    {"a\tb", '\t', "\"a\tb\""},
    {"say \"hi\"", ',', "\"say \"\"hi\"\"\""},
    {" Flur", ',', "\" Flur\""},
    {"Flur ", ',', "\"Flur \""},
};

TEST(CsvRecords, FieldsAreQuotedWhereTheyMustBeAndReadBackWhole) {
  for (const FieldCase& field : kFields) {
    const std::string written = CsvField(field.value, field.separator);
    EXPECT_EQ(field.written, written) << field.value;
    // The field stands second, behind an x, so that an empty value still gives a record with two
    // fields: with a comma the line is "x," and must read back as x and an empty field.
    std::string line = "x";
    line += field.separator;
    line += written;
    line += '\n';
    const std::vector<CsvRecord> records = ParseCsv(line, field.separator);
    ASSERT_EQ(1u, records.size()) << field.value;
    ASSERT_EQ(2u, records[0].fields.size()) << field.value;
    EXPECT_EQ(field.value, records[0].fields[1]);
  }
}

struct SeparatorCase {
  std::string_view name;
  std::string_view text;
  char separator;
};

const SeparatorCase kSeparators[] = {
    {"semicolon header, notes full of commas", "Ort;Notiz\nFlur;a, b, c, d\nKeller;1,2,3,4,5,6\n", ';'},
    {"comma header, notes full of semicolons", "location,note\nFlur,a; b; c; d; e\n", ','},
    {"tab header", "location\tnote\nFlur\ta,b;c,d;e,f\n", '\t'},
    {"blank lines and a row of separators first", "\r\n \r\n;;;\r\nOrt;Notiz\r\n", ';'},
    {"a quoted heading with a line break and commas", "\"Ort,\n,\";Notiz;Datei\nx,y,z,w\n", ';'},
    {"one column", "Ort\nFlur;1\n", ','},
    {"nothing", "", ','},
};

TEST(CsvRecords, TheSeparatorIsTheHeadersOwn) {
  for (const SeparatorCase& test : kSeparators) {
    EXPECT_EQ(test.separator, DetectSeparator(test.text)) << test.name;
  }
}

TEST(CsvRecords, ExcelsSeparatorLineNamesTheSeparatorAndItsLength) {
  // The length includes the line break where there is one: five characters and \n make 6, with
  // \r\n 7, and at the end of the text 5.
  EXPECT_EQ(';', ReadSeparatorLine("sep=;\nOrt").value().separator);
  EXPECT_EQ(6u, ReadSeparatorLine("sep=;\nOrt").value().length);
  EXPECT_EQ(7u, ReadSeparatorLine("SEP=,\r\nOrt").value().length);
  EXPECT_EQ('\t', ReadSeparatorLine("Sep=\t").value().separator);
  EXPECT_EQ(5u, ReadSeparatorLine("Sep=\t").value().length);
  for (std::string_view other : {"sep=", "sep=;;\n", "sep=\"\n", "sep =;\n", "Ort;sep=;\n", " sep=;\n", "sepa;\n"}) {
    EXPECT_FALSE(ReadSeparatorLine(other).has_value()) << other;
  }
}

TEST(CsvRecords, RowsCountAsTheSpreadsheetShowsThem) {
  const std::vector<CsvRecord> records = ParseCsv("a\n\n\"b\n\nc\"\r\n\r\nd\re\n", ',');
  ASSERT_EQ(4u, records.size());
  const std::size_t rows[] = {1, 3, 5, 6};
  const std::size_t lines[] = {1, 3, 7, 8};
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(rows[i], records[i].row) << records[i].fields[0];
    EXPECT_EQ(lines[i], records[i].line) << records[i].fields[0];
  }
}

}  // namespace
}  // namespace tkr::provision
