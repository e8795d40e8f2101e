/*
 * Line reading shared by the text dictionary loaders: one reader, one field
 * splitter and one error-text rule, so every loader handles a missing line
 * break, a blank line or an over-long field the same way.
 */
#include <string.h>
#include "textfile.h"

int read_dic_line(FILE *fp, char *buf, int max)
{
    int n = 0, c;
    while (n < max && (c = getc(fp)) != EOF) {
        buf[n++] = (char)c;
        if (c == '\n')
            break;
        if (c & 0x80) {
            /* the trail byte travels with its lead, never a line break */
            int d = getc(fp);
            if (d == EOF)
                break;
            if (d == '\n') {
                ungetc(d, fp);
                continue;
            }
            buf[n++] = (char)d;
        }
    }
    buf[n] = 0;
    return n;
}

int chop_line_end(char *line)
{
    int n = (int)strlen(line);
    if (n > 0 && line[n - 1] == '\n')
        line[--n] = 0;
    if (n > 0 && line[n - 1] == '\r')
        line[--n] = 0;
    return n;
}

int is_field_space(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int is_blank_line(const char *line)
{
    for (; *line; line++)
        if (!is_field_space((unsigned char)*line))
            return 0;
    return 1;
}

const char *next_field(const char *p, char *out, int size)
{
    out[0] = 0;
    while (*p && is_field_space((unsigned char)*p))
        p++;
    if (!*p)
        return nullptr;
    const char *start = p;
    while (*p && !is_field_space((unsigned char)*p))
        p++;
    size_t len = (size_t)(p - start);
    if (len + 1 > (size_t)size)
        return nullptr;
    memcpy(out, start, len);
    out[len] = 0;
    return p;
}

void set_line_error(TUK_RUNMODE *rm, int code, const char *line)
{
    char text[DIC_LINE_BUF];
    size_t n = strlen(line);
    if (n >= sizeof(text))
        n = sizeof(text) - 1;
    memcpy(text, line, n);
    text[n] = 0;
    chop_line_end(text);
    tuk_set_error(rm, code, text);
}

int is_absolute_name(const char *name)
{
    return name[0] == '/' || name[0] == '\\' || (name[0] && name[1] == ':');
}

int dic_file_path(char *out, int size, const char *dir, const char *name,
                  int allow_absolute)
{
    size_t ld = strlen(dir), ln = strlen(name);
    out[0] = 0;
    if (allow_absolute && is_absolute_name(name))
        ld = 0;
    if (ld + ln + 1 > (size_t)size)
        return 0;
    memcpy(out, dir, ld);
    memcpy(out + ld, name, ln + 1);
    return 1;
}
