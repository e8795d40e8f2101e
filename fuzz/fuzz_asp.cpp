/*
 * Fuzz target: the spacing correction list tuk-asp.dic through its load,
 * sort and rewrite. The input is parsed here a second time, by the file
 * rules alone: a file every line of which is an entry, out of order, must
 * be rewritten to exactly those entries in stable key order, entry by
 * entry, under the fixed header of the shipped list; any other file must
 * be left byte for byte. The loaded list must be sorted and point into
 * its buffer, a rewritten file reload to the same entries and not be
 * rewritten again. The list is then applied to texts made of its own keys.
 */
#include "fuzz_common.h"
#include "tuk_asp.h"

#include <dirent.h>

#include <algorithm>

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

typedef std::pair<std::string, std::string> Entry;

/* One entry line by the two forms; false when the line is no entry. */
bool parse_line(const std::string &line, Entry *e)
{
    std::string text = line.substr(0, line.find('\t'));
    size_t dollar = text.find('$');
    std::string key, pos;
    if (dollar != std::string::npos) {
        for (size_t j = 0; j < dollar; j++) {
            if (text[j] != ' ') {
                if (key.size() == 4095)
                    return false;   /* longer than the loader's room */
                key += text[j];
            } else if (key.size() > 255 - '0') {
                return false;       /* an offset no position character names */
            } else {
                pos.insert(pos.begin(), (char)('0' + key.size()));
            }
        }
    } else {
        size_t sep = line.find_first_of(" \t");
        if (sep == std::string::npos)
            return false;
        key = line.substr(0, sep);
        std::string rest = line.substr(sep + 1);
        pos = rest.substr(0, rest.find_first_of(" \t"));
    }
    if (key.empty())
        return false;
    *e = Entry(key, pos);
    return true;
}

/* The entries of a file by its rules: after the first line, past runs of
 * white space and ';' comment lines, every line is an entry. False when
 * the file holds a NUL or a line that is no entry, or more entries than
 * the list holds: no rewrite may be made from such a file. */
bool parse_file(const std::string &file, Entries *out)
{
    if (file.find('\0') != std::string::npos)
        return false;
    size_t i = 0, end = file.size();
    while (i < end && !is_break(file[i]))
        i++;
    for (;;) {
        while (i < end && is_white(file[i]))
            i++;
        if (i == end)
            return out->size() <= (size_t)TUK_ASP_MAX;
        size_t start = i;
        while (i < end && !is_break(file[i]))
            i++;
        if (file[start] == ';')
            continue;
        Entry e;
        if (!parse_line(file.substr(start, i - start), &e))
            return false;
        out->push_back(e);
    }
}

const char RULE[] = ";-----------------------------------------------------------------\n";

/* The comment block of the shipped list, through its first rule. */
const std::string &shipped_header()
{
    static std::string head;
    if (head.empty()) {
        std::string shipped = read_file(std::string(xdic_dir()) + "tuk-asp.dic");
        size_t at = shipped.find(RULE);
        require(at != std::string::npos, "the shipped list has no header");
        head = shipped.substr(0, at + strlen(RULE));
    }
    return head;
}

/* Checks a rewritten file against the entries its input gave, entry by
 * entry: the header, one "key TAB positions" line each, the rule. */
void check_rewrite(const std::string &file, const Entries &want)
{
    const std::string &head = shipped_header();
    require(file.compare(0, head.size(), head) == 0, "the rewrite's header differs");
    size_t rule = strlen(RULE);
    require(file.size() >= head.size() + rule &&
                file.compare(file.size() - rule, rule, RULE) == 0,
            "the rewrite does not end in the rule");
    size_t at = head.size(), body_end = file.size() - rule;
    for (const Entry &e : want) {
        size_t eol = file.find('\n', at);
        require(eol != std::string::npos && eol < body_end, "the rewrite lost entries");
        std::string line = file.substr(at, eol - at);
        size_t tab = line.find('\t');
        require(tab != std::string::npos, "a rewritten line without its TAB");
        require(line.substr(0, tab) == e.first, "a rewritten key differs from its input");
        require(line.substr(tab + 1) == e.second, "rewritten positions differ from their input");
        at = eol + 1;
    }
    require(at == body_end, "the rewrite holds lines its input did not give");
}

/* The entries in the list's order: by key, equal keys as in the file. */
Entries sorted_by_key(Entries e)
{
    std::stable_sort(e.begin(), e.end(),
                     [](const Entry &a, const Entry &b) { return a.first < b.first; });
    return e;
}

bool keys_sorted(const Entries &e)
{
    for (size_t i = 1; i < e.size(); i++)
        if (e[i].first < e[i - 1].first)
            return false;
    return true;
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

/* The list is the one file in its folder: no new file was left behind. */
void require_alone(const std::string &dir)
{
    DIR *d = opendir(dir.c_str());
    require(d != nullptr, "the scratch folder vanished");
    int names = 0;
    while (struct dirent *e = readdir(d))
        if (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))
            names++;
    closedir(d);
    require(names == 1, "a file was left beside the list");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = write_scratch("tuk-asp.dic", data, size);
    std::string before(reinterpret_cast<const char *>(data), size);
    require(load_aspdata(path.c_str()) == 0, "a readable list did not load");
    Entries first = loaded_entries(size);
    std::string after = read_file(path);
    require_alone(scratch_dir());
    Entries parsed;
    bool whole = parse_file(before, &parsed);
    bool rewrite = whole && !keys_sorted(parsed);
    require(rewrite == (after != before), rewrite ? "an unsorted list was not rewritten"
                                                  : "a list was rewritten that must stay");
    Entries want = sorted_by_key(parsed);
    if (whole)
        require(first == want, "the loaded list differs from the entries of the file");
    if (rewrite) {
        check_rewrite(after, want);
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
