/*
 * Fuzz target: the spacing correction list tuk-asp.dic through its load,
 * sort and rewrite. The loaded list must be sorted and point into its
 * buffer; a file that was rewritten must have kept an entry for every
 * entry line it held, reload to the same entries and not be rewritten
 * again; a file that was not rewritten must be left byte for byte. The
 * list is then applied to texts made of its own keys.
 */
#include "fuzz_common.h"
#include "tuk_asp.h"

using namespace tukfuzz;

namespace {

typedef std::vector<std::pair<std::string, std::string>> Entries;

std::string read_file(const std::string &path)
{
    std::vector<uint8_t> buf = read_whole(path, "the list file vanished");
    return std::string(buf.begin(), buf.end());
}

bool is_break(char c)
{
    return c == '\n' || c == '\r';
}

bool is_white(char c)
{
    return is_break(c) || c == '\t' || c == ' ';
}

/* The entry lines a file holds, counted by its length: after the first
 * line, past runs of white space and ';' comment lines, every line that
 * is left is one the list must keep, or the file must not be rewritten. */
size_t entry_lines(const std::string &file)
{
    size_t n = 0, i = 0, end = file.size();
    while (i < end && !is_break(file[i]))
        i++;
    for (;;) {
        while (i < end && is_white(file[i]))
            i++;
        if (i == end)
            return n;
        bool comment = file[i] == ';';
        while (i < end && !is_break(file[i]))
            i++;
        if (!comment)
            n++;
    }
}

/* The loaded list, checked: inside its buffer, keys non-empty, sorted. */
Entries loaded_entries(size_t file_size)
{
    const char *buf = AspData[TUK_ASP_BUFFER_SLOT];
    require(buf != nullptr, "a readable list left no buffer");
    intptr_t n = (intptr_t)AspData[0];
    require(n >= 0 && n <= TUK_ASP_MAX, "entry count out of range");
    Entries out;
    for (intptr_t i = 1; i <= n; i++) {
        const char *e = AspData[i];
        require(e >= buf && e < buf + file_size, "an entry outside the buffer");
        const char *key_end = (const char *)memchr(e, 0, (size_t)(buf + file_size - e));
        require(key_end != nullptr && key_end > e, "an entry key empty or unterminated");
        const char *pos = key_end + 1;
        require(pos <= buf + file_size, "an entry without room for its positions");
        const char *pos_end = (const char *)memchr(pos, 0, (size_t)(buf + file_size + 1 - pos));
        require(pos_end != nullptr, "positions unterminated");
        out.emplace_back(std::string(e, key_end), std::string(pos, pos_end));
        if (i > 1)
            require(strcmp(AspData[i - 1], e) <= 0, "the list is out of order");
    }
    return out;
}

/* Applies the list to texts made of its keys, each with its own marks. */
void apply_to_keys(const Entries &entries)
{
    std::string text;
    for (size_t i = 0; i < entries.size() && i < 8; i++) {
        text += entries[i].first;
        if (text.size() > 1500)
            break;
        std::vector<char> marks(text.size() + 1, 'A');
        marks[text.size()] = 0;
        std::vector<char> bytes(text.begin(), text.end());
        bytes.push_back(0);
        set_space_by_aspdata(bytes.data(), marks.data());
        require(marks[text.size()] == 0, "marks written past the text");
        for (size_t m = 0; m < text.size(); m++)
            require(marks[m] == 'A' || marks[m] == 'F', "a mark other than A or F");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = write_scratch("tuk-asp.dic", data, size);
    std::string before(reinterpret_cast<const char *>(data), size);
    require(load_aspdata(path.c_str()) == 0, "a readable list did not load");
    Entries first = loaded_entries(size);
    std::string after = read_file(path);
    if (after != before) {
        require(first.size() == entry_lines(before), "the rewrite lost entry lines");
        require(load_aspdata(path.c_str()) == 0, "a rewritten list did not load");
        require(loaded_entries(after.size()) == first, "a rewritten list reloads otherwise");
        require(read_file(path) == after, "a rewritten list was rewritten again");
    }
    apply_to_keys(first);
    free_aspdata();
    require(AspData[TUK_ASP_BUFFER_SLOT] == nullptr && AspData[0] == nullptr,
            "a released list stays");
    return 0;
}
