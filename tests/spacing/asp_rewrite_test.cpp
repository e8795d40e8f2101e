// The rewrite of an unsorted correction list as a search service meets
// it: many processes opening one folder at once while others read the
// list, processes killed in the middle and the files they leave, names
// and links in the folder that are not the list's own, lists this process
// may not replace, writers that hold the list open, and lists whose lines
// or attributes a rewrite would lose. Every process here is a fork that
// calls load_aspdata itself.
#include <gtest/gtest.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/ksc.h"
#include "tuk_asp.h"

using tuktest::read_file;
using tuktest::write_file;

namespace {

const uid_t NOBODY = 65534;
const char RULE[] = ";-----------------------------------------------------------------\n";

int entry_count()
{
    return (int)(intptr_t)AspData[0];
}

int env_int(const char *name, int fallback)
{
    const char *v = getenv(name);
    return v && atoi(v) > 0 ? atoi(v) : fallback;
}

// A list of n entries "k00000 1" ..., written in descending order, and
// the file its rewrite must give: the fixed header of the shipped list,
// the entries ascending, the closing rule.
struct List {
    std::vector<std::string> keys;   // ascending
    std::string unsorted;
    std::string sorted;
    explicit List(int n)
    {
        for (int i = 0; i < n; i++) {
            char key[16];
            snprintf(key, sizeof key, "k%05d", i);
            keys.push_back(key);
        }
        unsorted = "; first line\n";
        for (int i = n - 1; i >= 0; i--)
            unsorted += keys[i] + " 1\n";
        std::string shipped = read_file(std::string(TUK_BINARY_DIR) + "xdic/tuk-asp.dic");
        size_t head = shipped.find(RULE);
        sorted = head == std::string::npos ? "" : shipped.substr(0, head + strlen(RULE));
        for (const std::string &k : keys)
            sorted += k + "\t1\n";
        sorted += RULE;
    }
    // The list in memory holds every entry, in order.
    bool loaded_whole() const
    {
        if (entry_count() != (int)keys.size())
            return false;
        for (int i = 0; i < entry_count(); i++) {
            const char *e = AspData[1 + i];
            if (keys[i] != e || strcmp(e + strlen(e) + 1, "1") != 0)
                return false;
        }
        return true;
    }
};

// The state of a name in the folder, as much as an edit would change.
struct NameState {
    bool exists = false;
    struct stat st {};
    std::string content;   // link target or file bytes
    bool operator==(const NameState &o) const
    {
        return exists == o.exists && (!exists || (st.st_ino == o.st.st_ino &&
                                                  st.st_mode == o.st.st_mode &&
                                                  st.st_uid == o.st.st_uid &&
                                                  st.st_gid == o.st.st_gid &&
                                                  st.st_nlink == o.st.st_nlink &&
                                                  content == o.content));
    }
};

NameState name_state(const std::string &path)
{
    NameState s;
    if (lstat(path.c_str(), &s.st) != 0)
        return s;
    s.exists = true;
    if (S_ISLNK(s.st.st_mode)) {
        char buf[4096];
        ssize_t n = readlink(path.c_str(), buf, sizeof buf);
        s.content.assign(buf, n > 0 ? (size_t)n : 0);
    } else {
        s.content = read_file(path);
    }
    return s;
}

// Waits for a child and gives its exit code, or 100 + the signal.
int wait_child(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Runs fn in a child process; its result is the child's exit code.
int in_child(const std::function<int()> &fn)
{
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0)
        _exit(fn());
    return pid < 0 ? -1 : wait_child(pid);
}

// Loads the list; true when every entry came in order.
bool loads_whole(const std::string &path, const List &l)
{
    return load_aspdata(path.c_str()) == 0 && l.loaded_whole();
}

// Gives up root for the user and group nobody; 0 when done.
int become_nobody()
{
    return setgroups(0, nullptr) == 0 && setgid(NOBODY) == 0 && setuid(NOBODY) == 0 ? 0 : -1;
}

// Two processes load the list at once; after delay_us the first (bit 1
// of which) or the second (bit 2) or both are killed. False when no
// process could be made.
bool load_twice_and_kill(const std::string &path, long delay_us, int which)
{
    fflush(nullptr);
    pid_t pids[2];
    for (pid_t &pid : pids) {
        pid = fork();
        if (pid == 0) {
            load_aspdata(path.c_str());
            _exit(0);
        }
        if (pid < 0)
            return false;
    }
    usleep((useconds_t)delay_us);
    for (int i = 0; i < 2; i++)
        if (which & (1 << i))
            kill(pids[i], SIGKILL);
    wait_child(pids[0]);
    wait_child(pids[1]);
    return true;
}

class AspRewrite : public ::testing::Test {
protected:
    std::string dir;
    std::string list;
    void SetUp() override
    {
        char tmpl[] = "/tmp/tuk-asp-rewrite-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = std::string(tmpl) + "/";
        chmod(tmpl, 0755);
        list = dir + "tuk-asp.dic";
    }
    void TearDown() override
    {
        free_aspdata();
        chmod(dir.c_str(), 0755);
        for (const std::string &n : names())
            unlink((dir + n).c_str());
        rmdir(dir.c_str());
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        DIR *d = opendir(dir.c_str());
        if (!d)
            return out;
        while (struct dirent *e = readdir(d))
            if (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))
                out.push_back(e->d_name);
        closedir(d);
        return out;
    }
    // The new files that rewrites left behind (from killed processes).
    int remove_strays()
    {
        int n = 0;
        for (const std::string &name : names())
            if (name.compare(0, 16, "tuk-asp.dic.tmp-") == 0) {
                unlink((dir + name).c_str());
                n++;
            }
        return n;
    }
    // Puts the unsorted list in place whole, as an editor that writes a
    // new file and renames it would.
    void reset(const List &l)
    {
        put_old(dir + "seed", l.unsorted);
        ASSERT_EQ(rename((dir + "seed").c_str(), list.c_str()), 0);
    }
    // Writes a file as one last changed an hour ago: a list changed a
    // moment ago is not rewritten yet.
    static void put_old(const std::string &path, const std::string &bytes)
    {
        write_file(path, bytes);
        ASSERT_EQ(tuktest::make_old(path), 0);
    }
};

// Counters in memory shared by the processes of one trial.
struct Shared {
    int stop;
    long reads;
    long reads_short;   // a list neither the old one nor the new one, whole
    long loads;
    long loads_short;   // a load that did not hold every entry in order
};

// Reads the list until told to stop, counting reads that were not a
// whole list.
void read_until_stopped(const std::string &path, const List &l, Shared *sh)
{
    while (!__atomic_load_n(&sh->stop, __ATOMIC_ACQUIRE)) {
        std::string got = read_file(path);
        __atomic_add_fetch(&sh->reads, 1, __ATOMIC_RELAXED);
        if (got != l.unsorted && got != l.sorted)
            __atomic_add_fetch(&sh->reads_short, 1, __ATOMIC_RELAXED);
    }
}

// Loads the list each time a byte comes on go, and answers on done.
void load_on_signal(int go, int done, const std::string &path, const List &l, Shared *sh)
{
    char c;
    while (read(go, &c, 1) == 1) {
        int ok = load_aspdata(path.c_str()) == 0 && l.loaded_whole();
        __atomic_add_fetch(&sh->loads, 1, __ATOMIC_RELAXED);
        if (!ok)
            __atomic_add_fetch(&sh->loads_short, 1, __ATOMIC_RELAXED);
        char r = ok ? '1' : '0';
        if (write(done, &r, 1) != 1)
            break;
    }
}

} // namespace

TEST_F(AspRewrite, ManyOpensAtOnceWhileAnotherReads)
{
    const int loaders = env_int("TUK_ASP_LOADERS", 4);
    const int rounds = env_int("TUK_ASP_ROUNDS", 40);
    List l(3000);
    ASSERT_FALSE(l.sorted.empty()) << "shipped list missing";
    Shared *sh = (Shared *)mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE,
                                MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(sh, MAP_FAILED);
    memset(sh, 0, sizeof *sh);
    reset(l);

    int done[2];
    ASSERT_EQ(pipe(done), 0);
    std::vector<int> go(loaders);
    std::vector<pid_t> pids;
    fflush(nullptr);
    for (int i = 0; i < loaders; i++) {
        int p[2];
        ASSERT_EQ(pipe(p), 0);
        pid_t pid = fork();
        if (pid == 0) {
            // Only the parent may hold a go end open, or no loader sees its end.
            for (int j = 0; j < i; j++)
                close(go[j]);
            close(p[1]);
            close(done[0]);
            load_on_signal(p[0], done[1], list, l, sh);
            _exit(0);
        }
        close(p[0]);
        go[i] = p[1];
        pids.push_back(pid);
    }
    close(done[1]);
    pid_t reader = fork();
    if (reader == 0) {
        for (int fd : go)
            close(fd);
        close(done[0]);
        read_until_stopped(list, l, sh);
        _exit(0);
    }

    int unsorted_after = 0, strays = 0;
    for (int r = 0; r < rounds; r++) {
        reset(l);
        for (int fd : go)
            ASSERT_EQ(write(fd, "g", 1), 1);
        for (int i = 0; i < loaders; i++) {
            char c;
            ASSERT_EQ(read(done[0], &c, 1), 1);
        }
        if (read_file(list) != l.sorted)
            unsorted_after++;
        strays += remove_strays();
    }
    for (int fd : go)
        close(fd);
    for (pid_t pid : pids)
        EXPECT_EQ(wait_child(pid), 0);
    __atomic_store_n(&sh->stop, 1, __ATOMIC_RELEASE);
    EXPECT_EQ(wait_child(reader), 0);
    close(done[0]);

    printf("rounds %d, loaders %d + 1 reader: reads %ld, reads of a short list %ld, "
           "loads %ld, loads short %ld\n",
           rounds, loaders, sh->reads, sh->reads_short, sh->loads, sh->loads_short);
    EXPECT_EQ(sh->reads_short, 0);
    EXPECT_EQ(sh->loads, (long)rounds * loaders);
    EXPECT_EQ(sh->loads_short, 0);
    EXPECT_EQ(unsorted_after, 0) << "rounds that left the list unsorted or damaged";
    EXPECT_EQ(strays, 0) << "new files left behind";
    EXPECT_GT(sh->reads, 0);
    munmap(sh, sizeof *sh);
}

TEST_F(AspRewrite, AProcessKilledInTheRewriteLeavesTheOldOrTheNewList)
{
    List l(3000);
    ASSERT_FALSE(l.sorted.empty()) << "shipped list missing";
    // How long a whole load takes here, so that the kills fall inside it.
    reset(l);
    struct timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    ASSERT_EQ(in_child([&] { return load_aspdata(list.c_str()) == 0 ? 0 : 1; }), 0);
    clock_gettime(CLOCK_MONOTONIC, &t1);
    ASSERT_EQ(read_file(list), l.sorted);
    long span_us = (t1.tv_sec - t0.tv_sec) * 1000000L + (t1.tv_nsec - t0.tv_nsec) / 1000;
    span_us = span_us < 200 ? 200 : span_us * 3 / 2;

    // Each round two processes load at once and one of them is killed.
    const int rounds = env_int("TUK_ASP_KILLS", 120);
    int old_list = 0, new_list = 0, damaged = 0, strays = 0;
    unsigned seed = 12345;
    for (int r = 0; r < rounds; r++) {
        reset(l);
        long delay = (long)(rand_r(&seed) % (unsigned)span_us);
        ASSERT_TRUE(load_twice_and_kill(list, delay, r % 2 ? 2 : 1));
        std::string got = read_file(list);
        if (got == l.unsorted)
            old_list++;
        else if (got == l.sorted)
            new_list++;
        else
            damaged++;
        strays += remove_strays();
    }
    printf("kills %d within %ld us: old list %d, new list %d, damaged %d, new files left %d\n",
           rounds, span_us, old_list, new_list, damaged, strays);
    EXPECT_EQ(damaged, 0);
    // A new file left by a killed process is in nobody's way.
    reset(l);
    write_file(dir + "tuk-asp.dic.tmp-1-000000", "left by a killed process\n");
    ASSERT_EQ(load_aspdata(list.c_str()), 0);
    EXPECT_TRUE(l.loaded_whole());
    EXPECT_EQ(read_file(list), l.sorted);
    EXPECT_EQ(read_file(dir + "tuk-asp.dic.tmp-1-000000"), "left by a killed process\n");
}

// Names in the folder that are not the list's own, and lists that are
// links: the first are never written through, the second never split.
TEST_F(AspRewrite, LinksAndForeignNamesAreLeftAlone)
{
    struct Case {
        const char *what;
        std::function<void(const std::string &dir, const List &l)> setup;
        bool rewritten;
        std::vector<std::string> kept;   // names that must stay as they were
    };
    const Case cases[] = {
        {"a symbolic link at the old temporary name",
         [](const std::string &d, const List &l) {
             write_file(d + "tuk-asp.dic", l.unsorted);
             write_file(d + "victim", "not a list\n");
             chmod((d + "victim").c_str(), 0600);
             symlink("victim", (d + "tuk-asp.dic.tmp").c_str());
         },
         true, {"tuk-asp.dic.tmp", "victim"}},
        {"a regular file at the old temporary name",
         [](const std::string &d, const List &l) {
             write_file(d + "tuk-asp.dic", l.unsorted);
             write_file(d + "tuk-asp.dic.tmp", "keep me\n");
         },
         true, {"tuk-asp.dic.tmp"}},
        {"a list that is a symbolic link",
         [](const std::string &d, const List &l) {
             write_file(d + "real.dic", l.unsorted);
             symlink("real.dic", (d + "tuk-asp.dic").c_str());
         },
         false, {"tuk-asp.dic", "real.dic"}},
        {"a list with a second hard link",
         [](const std::string &d, const List &l) {
             write_file(d + "tuk-asp.dic", l.unsorted);
             link((d + "tuk-asp.dic").c_str(), (d + "other.dic").c_str());
         },
         false, {"tuk-asp.dic", "other.dic"}},
    };
    List l(50);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string &n : names())
            unlink((dir + n).c_str());
        c.setup(dir, l);
        for (const std::string &n : names())
            tuktest::make_old(dir + n);
        std::vector<NameState> before;
        for (const std::string &n : c.kept)
            before.push_back(name_state(dir + n));
        ASSERT_EQ(load_aspdata(list.c_str()), 0);
        EXPECT_TRUE(l.loaded_whole());
        for (size_t i = 0; i < c.kept.size(); i++)
            EXPECT_TRUE(name_state(dir + c.kept[i]) == before[i]) << c.kept[i] << " changed";
        EXPECT_EQ(read_file(list), c.rewritten ? l.sorted : l.unsorted);
        EXPECT_EQ(names().size(), c.kept.size() + (c.rewritten ? 1 : 0)) << "a file was added";
    }
}

// Lists this process may not replace load sorted in memory and stay as
// they are. Root ignores permission bits, so as root the loading child
// gives up root first.
TEST_F(AspRewrite, ListsThatCannotBeReplacedLoadAndStay)
{
    const bool root = geteuid() == 0;
    struct Case {
        const char *what;
        mode_t folder_mode;
        bool list_owned_by_nobody;   // else by root
        mode_t list_mode;
        bool needs_root;
    };
    const Case cases[] = {
        {"a read-only folder", 0555, true, 0644, false},
        {"a list of another user in a folder anyone may write", 0777, false, 0664, true},
        {"a read-only list of its own in a folder it may write", 0777, true, 0444, false},
    };
    List l(50);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needs_root && !root) {
            printf("skipped (needs root to give the list another owner): %s\n", c.what);
            continue;
        }
        chmod(dir.c_str(), 0755);
        for (const std::string &n : names())
            unlink((dir + n).c_str());
        put_old(list, l.unsorted);
        chmod(list.c_str(), c.list_mode);
        if (root && c.list_owned_by_nobody) {
            ASSERT_EQ(chown(list.c_str(), NOBODY, NOBODY), 0);
        }
        chmod(dir.c_str(), c.folder_mode);
        NameState before = name_state(list);
        int rc = in_child([&] {
            if (root && become_nobody() != 0)
                return 2;
            if (load_aspdata(list.c_str()) != 0)
                return 3;
            return l.loaded_whole() ? 0 : 4;
        });
        EXPECT_EQ(rc, 0) << "2: cannot drop root, 3: no load, 4: entries short";
        EXPECT_TRUE(name_state(list) == before) << "the list changed";
        EXPECT_EQ(names().size(), 1u) << "a file was left in the folder";
    }
}

TEST_F(AspRewrite, TheRewriteKeepsOwnerGroupAndMode)
{
    List l(50);
    put_old(list, l.unsorted);
    chmod(list.c_str(), 0640);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(list.c_str(), NOBODY, NOBODY), 0);
    }
    struct stat was;
    ASSERT_EQ(stat(list.c_str(), &was), 0);
    ASSERT_EQ(load_aspdata(list.c_str()), 0);
    EXPECT_TRUE(l.loaded_whole());
    EXPECT_EQ(read_file(list), l.sorted);
    struct stat now;
    ASSERT_EQ(stat(list.c_str(), &now), 0);
    EXPECT_NE(now.st_ino, was.st_ino) << "the list was written in place";
    EXPECT_EQ(now.st_uid, was.st_uid);
    EXPECT_EQ(now.st_gid, was.st_gid);
    EXPECT_EQ(now.st_mode & 07777, 0640u);
    EXPECT_EQ(names().size(), 1u);
}

namespace {

// Sends one byte on fd; true when it went.
bool send_byte(int fd)
{
    char c = 'g';
    return write(fd, &c, 1) == 1;
}

bool wait_byte(int fd)
{
    char c;
    return read(fd, &c, 1) == 1;
}

// Makes the file behind fd look long unchanged, as after a long pause of
// its writer: only the writer's open descriptor then tells it is not done.
int age_descriptor(int fd)
{
    struct timespec t[2];
    clock_gettime(CLOCK_REALTIME, &t[0]);
    t[0].tv_sec -= 3600;
    t[1] = t[0];
    return futimens(fd, t);
}

int lines_in(const std::string &text)
{
    return (int)std::count(text.begin(), text.end(), '\n');
}

// A process that holds the list open for writing while the test goes on:
// body runs with its descriptor, waits for a byte on go and answers on
// done; the child exits with body's result.
struct Writer {
    pid_t pid = -1;
    int go = -1;
    int done = -1;
};

Writer start_writer(const std::string &path, int flags,
                    const std::function<int(int fd, int go, int done)> &body)
{
    Writer w;
    int go[2], done[2];
    if (pipe(go) != 0 || pipe(done) != 0)
        return w;
    fflush(nullptr);
    w.pid = fork();
    if (w.pid == 0) {
        close(go[1]);
        close(done[0]);
        int fd = open(path.c_str(), flags);
        _exit(fd < 0 ? 2 : body(fd, go[0], done[1]));
    }
    close(go[0]);
    close(done[1]);
    w.go = go[1];
    w.done = done[0];
    return w;
}

// Lets the writer finish; its exit code.
int finish_writer(Writer &w)
{
    int rc = send_byte(w.go) ? wait_child(w.pid) : -1;
    close(w.go);
    close(w.done);
    return rc;
}

} // namespace

// A copy over the list in place (cp, a shell's >) paused half-way, and an
// open in the pause: the half ends on a line boundary and reads whole and
// steady, yet the rest is still to come through the copier's descriptor.
TEST_F(AspRewrite, ACopyInPlacePausedHalfWayKeepsEveryLine)
{
    List was(100), l(3000);
    put_old(list, was.unsorted);
    const std::string &full = l.unsorted;
    size_t half = full.find('\n', full.size() / 2) + 1;
    const int half_entries = lines_in(full.substr(0, half)) - 1;   // less the first line
    Writer copier = start_writer(list, O_WRONLY | O_TRUNC, [&](int fd, int go, int done) {
        if (write(fd, full.data(), half) != (ssize_t)half || age_descriptor(fd) != 0)
            return 3;
        if (!send_byte(done) || !wait_byte(go))
            return 4;
        ssize_t rest = (ssize_t)(full.size() - half);
        return write(fd, full.data() + half, (size_t)rest) == rest && close(fd) == 0 ? 0 : 5;
    });
    ASSERT_GT(copier.pid, 0);
    ASSERT_TRUE(wait_byte(copier.done));
    EXPECT_TRUE(read_file(list) == full.substr(0, half)) << "the half copy is not in place";
    int rc = in_child([&] {
        return load_aspdata(list.c_str()) == 0 && entry_count() == half_entries ? 0 : 1;
    });
    EXPECT_EQ(rc, 0) << "the open in the pause did not take the half list";
    EXPECT_EQ(finish_writer(copier), 0);
    EXPECT_TRUE(read_file(list) == full) << "lines of the copy were lost";
    EXPECT_EQ(names().size(), 1u);
}

// A script that keeps its descriptor open and adds entries while services
// restart and open the list between its lines.
TEST_F(AspRewrite, AnAppenderHoldingItsDescriptorKeepsEveryLine)
{
    List l(200);
    put_old(list, l.unsorted);
    const int rounds = 20;
    auto line_of = [&](int r) { return "z" + std::to_string(10000 + rounds - r) + " 1\n"; };
    Writer appender = start_writer(list, O_WRONLY | O_APPEND, [&](int fd, int go, int done) {
        for (int r = 0; r < rounds; r++) {
            std::string line = line_of(r);
            if (!wait_byte(go) || write(fd, line.data(), line.size()) != (ssize_t)line.size() ||
                age_descriptor(fd) != 0 || !send_byte(done))
                return 3;
        }
        return wait_byte(go) && close(fd) == 0 ? 0 : 4;
    });
    ASSERT_GT(appender.pid, 0);
    std::string want = l.unsorted;
    int short_loads = 0;
    for (int r = 0; r < rounds; r++) {
        ASSERT_TRUE(send_byte(appender.go));
        ASSERT_TRUE(wait_byte(appender.done));
        want += line_of(r);
        const int entries = (int)l.keys.size() + r + 1;
        auto load = [&] { return load_aspdata(list.c_str()) == 0 && entry_count() == entries; };
        if (in_child([&] { return load() ? 0 : 1; }))
            short_loads++;
    }
    EXPECT_EQ(finish_writer(appender), 0);
    EXPECT_EQ(short_loads, 0) << "loads that missed appended lines";
    EXPECT_TRUE(read_file(list) == want) << "appended lines were lost";
    EXPECT_EQ(names().size(), 1u);
}

// Unsorted lists that the fixed layout cannot give back line for line, and
// one changed a moment ago: each loads sorted and stays byte for byte. The
// clean list beside them is rewritten, so the others are kept for their
// lines alone.
TEST_F(AspRewrite, ListsTheLayoutWouldNotGiveBackStayByteForByte)
{
    struct Case {
        const char *what;
        std::string first;   // the file's first line
        std::string extra;   // a line added at the end, UTF-8
        bool old;            // last changed an hour ago
        bool rewritten;
    };
    const Case cases[] = {
        {"a first line that is an entry", "나는 2\n", "", true, false},
        {"a doubled blank", "; first line\n", "나는  2\n", true, false},
        {"a doubled TAB", "; first line\n", "가방\t\t2\n", true, false},
        {"a third field", "; first line\n", "나는 2 old\n", true, false},
        {"a blank after the positions", "; first line\n", "나는 2 \n", true, false},
        {"text after the '$'", "; first line\n", "저 푸른$ 초원\n", true, false},
        {"a clean list changed a moment ago", "; first line\n", "", false, false},
        {"a clean list", "; first line\n", "저 푸른 초원$\n나는\t2\n", true, true},
    };
    List l(50);
    const std::string body = l.unsorted.substr(l.unsorted.find('\n') + 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = tuktest::ksc(c.first) + body + tuktest::ksc(c.extra);
        write_file(list, bytes);
        if (c.old) {
            ASSERT_EQ(tuktest::make_old(list), 0);
        }
        int rc = in_child([&] {
            return load_aspdata(list.c_str()) == 0 && entry_count() >= (int)l.keys.size() ? 0 : 1;
        });
        EXPECT_EQ(rc, 0) << "the list did not load";
        std::string got = read_file(list);
        if (c.rewritten) {
            EXPECT_TRUE(got != bytes) << "the clean list was not rewritten";
            EXPECT_NE(got.find(tuktest::ksc("저푸른초원\t62\n")), std::string::npos);
            EXPECT_NE(got.find(tuktest::ksc("나는\t2\n")), std::string::npos);
        } else {
            EXPECT_TRUE(got == bytes) << "the list was rewritten";
        }
        EXPECT_EQ(names().size(), 1u);
    }
}

namespace {

// An access ACL granting user nobody read and write, in the kernel's
// attribute form: version, then tag, permissions and id per entry.
std::string acl_granting_nobody()
{
    struct Entry {
        uint16_t tag, perm;
        uint32_t id;
    };
    const uint32_t none = 0xFFFFFFFF;
    const Entry entries[] = {{0x01, 6, none}, {0x02, 6, NOBODY}, {0x04, 4, none},
                             {0x10, 6, none}, {0x20, 4, none}};
    uint32_t version = 2;
    std::string out((const char *)&version, sizeof version);
    for (const Entry &e : entries)
        out.append((const char *)&e, sizeof e);
    return out;
}

std::string attribute(const std::string &path, const char *name)
{
    char buf[256];
    ssize_t n = getxattr(path.c_str(), name, buf, sizeof buf);
    return n < 0 ? std::string() : std::string(buf, (size_t)n);
}

} // namespace

// A list with an extended attribute or an ACL, which a new file would not
// carry: it loads and stays, attributes, mode and inode with it.
TEST_F(AspRewrite, AListWithExtendedAttributesStays)
{
    struct Case {
        const char *what;
        const char *name;
        std::string value;
    };
    const Case cases[] = {
        {"a user attribute", "user.note", "kept by hand"},
        {"an access ACL", "system.posix_acl_access", acl_granting_nobody()},
    };
    List l(50);
    int tried = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        unlink(list.c_str());
        write_file(list, l.unsorted);
        if (setxattr(list.c_str(), c.name, c.value.data(), c.value.size(), 0) != 0) {
            printf("skipped (the file system refuses %s: %s)\n", c.name, strerror(errno));
            continue;
        }
        tried++;
        ASSERT_EQ(tuktest::make_old(list), 0);
        NameState before = name_state(list);
        std::string value = attribute(list, c.name);
        ASSERT_FALSE(value.empty());
        EXPECT_EQ(in_child([&] { return loads_whole(list, l) ? 0 : 1; }), 0);
        EXPECT_TRUE(name_state(list) == before) << "the list changed";
        EXPECT_EQ(attribute(list, c.name), value) << "the attribute was lost";
        EXPECT_EQ(names().size(), 1u);
    }
    if (tried == 0)
        GTEST_SKIP() << "no extended attributes on this file system";
}

// Loaders killed at random points leave new files behind; the next clean
// rewrite, under the folder's lock, removes those of processes that no
// longer run once they are old, and no other name.
TEST_F(AspRewrite, ARewriteClearsTheNewFilesOfDeadProcesses)
{
    List l(3000);
    reset(l);
    const int rounds = env_int("TUK_ASP_KILLS", 40);
    unsigned seed = 777;
    for (int r = 0; r < rounds; r++) {
        reset(l);
        ASSERT_TRUE(load_twice_and_kill(list, (long)(rand_r(&seed) % 3000), 3));
    }
    int left_by_kills = 0;
    for (const std::string &n : names())
        if (n != "tuk-asp.dic") {
            left_by_kills++;
            ASSERT_EQ(tuktest::make_old(dir + n), 0);
        }
    // A process that has ended, for names of a dead process made here.
    pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    ASSERT_GT(dead, 0);
    wait_child(dead);
    const std::string d = std::to_string(dead);
    const std::string dead_old = "tuk-asp.dic.tmp-" + d + "-a1b2c3";
    write_file(dir + dead_old, "left by a killed process\n");
    ASSERT_EQ(tuktest::make_old(dir + dead_old), 0);
    struct Kept {
        std::string name;
        bool old;
    };
    const Kept kept[] = {
        {"tuk-asp.dic.tmp-" + d + "-000001", false},                    // written lately
        {"tuk-asp.dic.tmp-" + std::to_string(getpid()) + "-000002", true},   // of a live process
        {"tuk-asp.dic.tmp-" + d + "-notes", true},                     // not a name of ours
        {"other.dic.tmp-" + d + "-000003", true},                      // of another list
    };
    for (const Kept &k : kept) {
        write_file(dir + k.name, "not the list's to remove\n");
        if (k.old) {
            ASSERT_EQ(tuktest::make_old(dir + k.name), 0);
        }
    }
    reset(l);
    EXPECT_EQ(in_child([&] { return loads_whole(list, l) ? 0 : 1; }), 0);
    EXPECT_TRUE(read_file(list) == l.sorted) << "the list was not rewritten";
    std::vector<std::string> want = {"tuk-asp.dic"};
    for (const Kept &k : kept)
        want.push_back(k.name);
    std::vector<std::string> got = names();
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    printf("kills %d, new files they left %d\n", rounds, left_by_kills);
    EXPECT_EQ(got, want);
}
