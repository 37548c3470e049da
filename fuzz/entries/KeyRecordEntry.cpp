/*
 * Cuts one input into two matrix sizes, a name, a separator and a record text, then runs the PF
 * text helpers over them. Results with a known property are checked, while the other calls only
 * have to return. The reads from FuzzBytes must keep their order, since each starts where the one
 * before stopped.
 */
#include "core/PF.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzTarget.h"

namespace fuzz {
namespace {

// A size of up to 24, or now and then a negative one.
int size_from(std::uint8_t byte) {
    // Bytes 0 to 249 wrap at 25, so 30 gives 5 and 249 gives 24; bytes 250 to 255 give -1 to -6.
    return byte >= 250 ? 249 - byte : byte % 25;
}

bool has_shape(const Matrix<int>& matrix, int rows, int cols) {
    // With no rows asked for, the matrix must be empty. A negative column count is treated as 0,
    // so 2 rows and -1 columns expect two empty rows.
    if (rows <= 0) return matrix.empty();
    if (matrix.size() != static_cast<std::size_t>(rows)) return false;
    for (const auto& row : matrix)
        if (row.size() != static_cast<std::size_t>(std::max(cols, 0))) return false;
    return true;
}

} // namespace

// The key-record helpers: a key name, a separator and the record text.
void run_key_record(const std::string& bytes) {
    FuzzBytes in(bytes);
    const int rows = size_from(in.choice());
    const int cols = size_from(in.choice());
    const std::string name = in.part();
    const std::string separator = in.part();
    const std::string text = in.rest();

    const std::string value = PF::key(text, name);
    check(value.size() <= text.size(), "a key's value is part of the text");
    std::string formatted = PF::key_format(text, name);
    check(formatted.size() <= value.size(), "formatting only removes characters");
    std::string again = formatted;
    // format_string works in place, so it gets a copy and formatted stays as the text to compare
    // with.
    PF::format_string(again);
    check(again == formatted, "formatting twice changes nothing more");
    PF::key_tmx_matrix(text, name);

    check(has_shape(PF::parse_matrix(text, separator, rows, cols, -1), rows, cols),
          "a parsed matrix has the rows and columns asked for");
    const Matrix<std::string> strings = PF::parse_matrix_string(text, separator, rows, cols, "");
    check(rows <= 0 || strings.size() == static_cast<std::size_t>(rows),
          "a parsed text matrix has the rows asked for");
    for (const auto& row : PF::parse_matrix_int(text, separator, rows, cols))
        check(row.size() == 2, "an int-form row has two numbers");

    // An empty separator is kept from spilt alone; the matrix parsers above and replaceall below
    // receive it too.
    if (!separator.empty()) PF::spilt(text, separator);
    std::string replaced = text;
    PF::replaceall(replaced, name, separator);
    PF::to_int(text);
    PF::to_int64(text);
    PF::to_double(text);
    const std::string record = PF::create_key(name, text);
    // The round trip is compared only when the brackets are unambiguous. With the name "a", the
    // text "1[a]2" holds the key's own marker and is left out, as is any name containing a
    // bracket.
    if (name.find_first_of("[]") == std::string::npos &&
        text.find("[" + name + "]") == std::string::npos)
        check(PF::key(record, name) == text, "a created key reads back");
    const std::string plain = PF::of_plain_field(text);
    check(plain.find_first_of("\r\n=[]") == std::string::npos, "a plain field has no markup");
}

} // namespace fuzz
