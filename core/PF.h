#pragma once

#include <cstdint>
#include <string>
#include <vector>

template <class T> using Matrix = std::vector<std::vector<T>>;

// Text helpers of the whole game: the key-record format ([name]value[name]), splitting and
// replacing, value-to-text forms, grid texts into matrices, whole-file reads and writes and
// distinct random indices. Nothing here throws; every bad input has a plain result. The one
// log line is a saved file that cannot be read.
class PF {
public:
    PF() = default;
    ~PF() = default;

    static std::string key(const std::string& text, const std::string& name);
    static std::string key_format(const std::string& text, const std::string& name);
    static std::string key_tmx_matrix(const std::string& text, const std::string& layer);

    template <class T> static std::string create_key(const std::string& name, const T& value) {
        return "[" + name + "]" + tostring(value) + "[" + name + "]\r\n";
    }

    // One line of an analytics record: name "=" value CR LF. Outside text in the value can
    // neither end the line early nor forge another line or a key-record tag.
    template <class T>
    static std::string create_track_line(const std::string& name, const T& value) {
        return name + "=" + of_plain_field(tostring(value)) + "\r\n";
    }
    // The text with every CR, LF, "=", "[" and "]" replaced by "_", nothing else changed.
    static std::string of_plain_field(std::string text);

    static std::string tostring(std::int64_t value);
    static std::string tostring(int value);
    static std::string tostring(float value);
    static std::string tostring(bool value);
    static std::string tostring(const std::string& value) { return value; }
    static std::string tostring(const char* value) { return value ? value : ""; }

    static void format_string(std::string& text);
    static void replaceall(std::string& text, const std::string& pattern,
                           const std::string& replacement);
    static std::vector<std::string> spilt(const std::string& text, const std::string& separator);

    // A grid text read bottom-up: its last non-empty line is row 0, the line above it row 1, up
    // to rows; cells the text leaves out keep fill. parse_matrix_string reads the same way.
    static Matrix<int> parse_matrix(std::string text, const std::string& separator, int rows,
                                    int cols, int fill);
    static Matrix<std::string> parse_matrix_string(std::string text, const std::string& separator,
                                                   int rows, int cols, const std::string& fill);
    // A list of number pairs read top-down: its first non-empty line is row 0; every row holds
    // two cells (0 where the line has no number). The two sizes are ignored.
    static Matrix<int> parse_matrix_int(std::string text, const std::string& separator, int, int);

    // Negative sizes give an empty matrix (or empty rows).
    template <class T> static Matrix<T> create_matrix(int rows, int cols, const T& fill) {
        if (rows < 0) rows = 0;
        if (cols < 0) cols = 0;
        return Matrix<T>(static_cast<std::size_t>(rows),
                         std::vector<T>(static_cast<std::size_t>(cols), fill));
    }

    // What a read of a saved file found. "unreadable": the file is there but could not be
    // opened or read, or it is not a regular file.
    enum class SavedStatus { absent, read, unreadable };
    struct Saved {
        SavedStatus status = SavedStatus::absent;
        std::string text; // the whole content when read, else ""
        bool is_absent() const { return status == SavedStatus::absent; }
        bool is_unreadable() const { return status == SavedStatus::unreadable; }
    };

    // Saved state: writable directory + name, opened directly (never through the asset roots).
    // A file found unreadable is logged once and never written over for the rest of the run
    // (until a later read finds it readable or gone), so a save that could not be read is
    // not replaced by defaults; callers keep their in-memory defaults.
    static Saved read_saved(const std::string& name);
    // read_saved's text: "" when the file is missing or unreadable.
    static std::string read_string(const std::string& name);
    // Atomic whole-file writes: the old content stays whole when anything fails.
    static void write_string(const std::string& name, const std::string& text);
    static void write_string(const std::string& directory, const std::string& name,
                             const std::string& text);
    // The same write, answering whether the new content is now in place (false for a refused
    // name or any failure, which leaves the old file).
    static bool write_string_checked(const std::string& directory, const std::string& name,
                                     const std::string& text);
    // The temporary file a write of `name` goes through, in the same folder: short and fixed
    // in length whatever the name, and the same on every run, so the next write of that name
    // removes a temporary an interrupted write left behind.
    static std::string temp_name(const std::string& name);
    static std::string read_asset_string(const std::string& asset_path);

    static std::vector<int> random_sample(int n, int k);

    // Text to number as the C library's atoi/atol/atof read it (leading blanks, optional sign,
    // leading digits, 0 when no number), independent of the process locale and saturating
    // instead of overflowing: a double beyond the range (infinity included) is the largest
    // finite one of its sign, and NaN is 0.
    static int to_int(const std::string& text);
    static std::int64_t to_int64(const std::string& text);
    static double to_double(const std::string& text);

    // A bare file name that stays inside the writable directory (see PFFiles.cpp for the rule).
    static bool is_safe_name(const std::string& name);
};
