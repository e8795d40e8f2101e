/*
 * Fuzz target: the spacing correction list tuk-asp.dic through its load,
 * sort and rewrite. The rewrite is checked against the bytes of the file
 * it replaced, not against a second reading of them: every line a person
 * wrote after the first (comments and blank runs aside) must come back as
 * one line of the rewrite, in one of the forms that line may be written
 * in, and nothing else may appear. A file is rewritten exactly when every
 * line would come back so and the entries the load took stand out of
 * order in it; any other file must be left byte for byte. The loaded list
 * must be sorted and point into its buffer, a rewritten file reload to
 * the same entries. The list is then applied to texts made of its keys.
 */
#include "fuzz_common.h"
#include "tuk_asp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>

#include <algorithm>

using namespace tukfuzz;

namespace {

typedef std::pair<std::string, std::string> Entry;
typedef std::vector<Entry> Entries;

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

/* The file's lines after the first that hold text and are no comment,
 * each without the white space before it. */
std::vector<std::string> written_lines(const std::string &file)
{
    std::vector<std::string> out;
    size_t i = 0, end = file.size();
    while (i < end && !is_break(file[i]))
        i++;
    for (;;) {
        while (i < end && is_white(file[i]))
            i++;
        if (i == end)
            return out;
        size_t start = i;
        while (i < end && !is_break(file[i]))
            i++;
        if (file[start] != ';')
            out.push_back(file.substr(start, i - start));
    }
}

/* A first line with text that is no comment: the rewrite would lose it. */
bool first_line_is_text(const std::string &file)
{
    size_t i = file.find_first_not_of(" \t");
    return i != std::string::npos && !is_break(file[i]) && file[i] != ';';
}

bool has_any(const std::string &s, const char *chars)
{
    return s.find_first_of(chars) != std::string::npos;
}

/* The lines that load to the entry key/positions: the located form with
 * a TAB or a blank, and the spaced form (a blank before each position,
 * the positions descending). */
std::vector<std::string> written_forms(const Entry &e)
{
    const std::string &key = e.first, &pos = e.second;
    std::vector<std::string> out;
    if (key.empty() || has_any(key, " \t$") || has_any(pos, " \t"))
        return out;
    out.push_back(key + "\t" + pos);
    if (pos.find('$') == std::string::npos)
        out.push_back(key + " " + pos);
    std::string spaced = key;
    int last = 256;
    for (size_t i = 0; i < pos.size(); i++) {
        int c = (unsigned char)pos[i], at = c - '0';
        if (at < 1 || (size_t)at > key.size() || c > last)
            return out;
        last = c;
        spaced.insert((size_t)at, 1, ' ');
    }
    out.push_back(spaced + "$");
    return out;
}

/* For each entry the first line not yet taken that one of its forms
 * gives; an empty result when an entry finds none. */
std::vector<size_t> match_lines(const Entries &entries, const std::vector<std::string> &lines)
{
    std::vector<size_t> at;
    std::vector<bool> taken(lines.size());
    for (const Entry &e : entries) {
        std::vector<std::string> forms = written_forms(e);
        size_t i = 0;
        while (i < lines.size() &&
               (taken[i] || std::find(forms.begin(), forms.end(), lines[i]) == forms.end()))
            i++;
        if (i == lines.size())
            return std::vector<size_t>();
        taken[i] = true;
        at.push_back(i);
    }
    return at;
}

/* Whether a rewrite can happen at all in the scratch folder: a read
 * lease can be had there and a new file carries no attribute. */
bool rewrites_possible()
{
    static int possible = -1;
    if (possible < 0) {
        std::string probe = write_scratch("lease-probe", nullptr, 0);
        int fd = open(probe.c_str(), O_RDONLY);
        possible = fd >= 0 && flistxattr(fd, nullptr, 0) <= 0 &&
                   fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
        if (fd >= 0) {
            fcntl(fd, F_SETLEASE, F_UNLCK);
            close(fd);
        }
        unlink(probe.c_str());
    }
    return possible == 1;
}

/* The list as written long ago: one changed a moment ago is never
 * rewritten. */
void make_old(const std::string &path)
{
    struct timespec t[2];
    clock_gettime(CLOCK_REALTIME, &t[0]);
    t[0].tv_sec -= 3600;
    t[1] = t[0];
    require(utimensat(AT_FDCWD, path.c_str(), t, 0) == 0, "cannot age the scratch list");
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

/* Checks a rewritten file against the bytes it replaced: the header,
 * one "key TAB positions" line for each line a person wrote, in key
 * order, the rule. */
void check_rewrite(const std::string &file, const std::string &before)
{
    const std::string &head = shipped_header();
    require(file.compare(0, head.size(), head) == 0, "the rewrite's header differs");
    size_t rule = strlen(RULE);
    require(file.size() >= head.size() + rule &&
                file.compare(file.size() - rule, rule, RULE) == 0,
            "the rewrite does not end in the rule");
    Entries body;
    size_t at = head.size(), body_end = file.size() - rule;
    while (at < body_end) {
        size_t eol = file.find('\n', at);
        require(eol != std::string::npos && eol < body_end, "a rewritten line runs into the rule");
        std::string line = file.substr(at, eol - at);
        size_t tab = line.find('\t');
        require(tab != std::string::npos, "a rewritten line without its TAB");
        body.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        if (body.size() > 1)
            require(strcmp(body[body.size() - 2].first.c_str(), body.back().first.c_str()) <= 0,
                    "the rewrite is out of order");
        at = eol + 1;
    }
    std::vector<std::string> written = written_lines(before);
    require(body.size() == written.size(), "the rewrite holds another number of lines");
    require(match_lines(body, written).size() == written.size(),
            "a rewritten line gives no line that was written");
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

/* Whether the load must rewrite the file: every line written comes back
 * as an entry the load took, and those stand out of order in the file. */
bool must_rewrite(const std::string &before, const Entries &loaded)
{
    std::vector<std::string> written = written_lines(before);
    if (before.find('\0') != std::string::npos || first_line_is_text(before) ||
        loaded.size() != written.size())
        return false;
    std::vector<size_t> at = match_lines(loaded, written);
    return at.size() == written.size() && !std::is_sorted(at.begin(), at.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = write_scratch("tuk-asp.dic", data, size);
    make_old(path);
    std::string before(reinterpret_cast<const char *>(data), size);
    require(load_aspdata(path.c_str()) == 0, "a readable list did not load");
    Entries first = loaded_entries(size);
    std::string after = read_file(path);
    require_alone(scratch_dir());
    bool rewritten = after != before;
    if (rewrites_possible()) {
        bool must = must_rewrite(before, first);
        require(must == rewritten, must ? "a list whose every line comes back was not rewritten"
                                        : "a list was rewritten that must stay");
    }
    if (rewritten) {
        check_rewrite(after, before);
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
