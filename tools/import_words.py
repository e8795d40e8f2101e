#!/usr/bin/env python3
"""Makes the project's word list from the installed Debian packages and the
hand-curated lists of data/words/.

Output: UTF-8, one entry a line, "word<TAB>dicpos<TAB>weight" (a higher
weight is kept first when the dictionary image is full). Verb and adjective
entries are stems (the dictionary form without its final 다).

Sources:
- hunspell-ko (ko.dic + ko.aff): nouns, pronouns, numerals, unit nouns,
  verbs, adjectives and adverbs. Classes come from the flag aliases: the
  flags of the "-어" form tell the conjugation (each such flag's rules show
  how the stem changes: ㄷ -> ㄹ, ㅂ -> 워/와, ㅅ dropped, ㅎ, 르 -> ㄹ러,
  르 -> 르러, 우 -> 어), the "-는" flag tells a verb from an adjective.
- libhangul-data (hanja.txt): Sino-Korean readings, used with restraint:
  the verbal nouns behind verbs of the form noun+하다 that hunspell lacks
  as nouns, and glossed entries (mostly place names).
- data/words/*.txt: closed classes and corrections, "word<TAB>dicpos" with
  an optional weight; corrections.txt overrides ("word<TAB>dicpos" replaces
  the word's entry in that class, "-word<TAB>dicpos" removes it).

Usage: import_words.py OUT CURATED_DIR [HUNSPELL_DIC HUNSPELL_AFF HANJA_TXT]
"""
import os
import re
import sys
import unicodedata
from collections import defaultdict

HUNSPELL_DIC = "/usr/share/hunspell/ko.dic"
HUNSPELL_AFF = "/usr/share/hunspell/ko.aff"
HANJA_TXT = "/usr/share/libhangul/hanja/hanja.txt"

# Weights: curated entries win over imported ones when space runs out.
W_CURATED, W_VERB, W_ADVERB, W_NOUN = 100, 60, 60, 50
W_VERBAL_NOUN_BONUS, W_LONG_NOUN_MALUS = 10, 15
W_HANJA_VERBAL_NOUN, W_PLACE = 30, 5

# Noun suffixes whose derived nouns are left to the analysis: a stored
# noun+적 would be taken whole where the noun itself is the better term.
DERIVED_NOUN_SUFFIXES = ("적",)

# Small flags of the hunspell-ko aliases that mark word classes (the ending
# flags are found by their comments instead).
F_NOT_ROOT = 1        # inflected forms and copula forms listed as words
F_PRONOUN = (6, 7)
F_COMMON_NOUN = 9
F_UNIT_NOUN = 13
F_FORBIDDEN = 15
F_LETTER = 16
F_AUX_VERB = 18
F_AUX_ADJ = 22
F_PARTICLES = 530     # particle flags start here
F_ADVERB_ONLY = 540

NOUN, VERB, ADVERB = "noun", "verb", "adverb"

# Verbal suffixes: a verb of the form noun + suffix is found through the
# noun, so it is not stored itself.
DERIVING_SUFFIXES = ("하", "되", "시키", "스럽", "당하")

# Dicpos strings by (verb?, irregular letter); regular verbs carry both
# transitive and intransitive classes because the packages do not say.
VERB_POS = {None: "TI", "d": "TdId", "b": "TbIb", "l": "TlIl", "r": "TlIlIrJl",
            "s": "TsIs", "u": "Tu", "h": "TI"}
ADJ_POS = {None: "J", "d": "J", "b": "Jb", "l": "Jl", "r": "Jr", "s": "J",
           "u": "J", "h": "Jh"}
INTRANSITIVE_ENDINGS = ("되", "워지", "아지", "어지", "와지", "져", "하여지")



def dicpos_class(pos):
    """The class of a dicpos string by its first letter."""
    if not pos:
        return None
    if pos[0] in "NUPM":
        return NOUN
    if pos[0] in "BDL":
        return ADVERB
    if pos[0] in "TICSJKW":
        return VERB
    return None


def nfc(s):
    return unicodedata.normalize("NFC", s)


def is_ksc_hangul(word):
    for ch in word:
        try:
            b = ch.encode("euc-kr")
        except UnicodeEncodeError:
            return False
        if len(b) != 2 or not 0xB0 <= b[0] <= 0xC8:
            return False
    return bool(word)


class WordList:
    """Entries by (word, class): dicpos strings and the best weight."""

    def __init__(self):
        self.entries = {}
        self.order = []
        self.counts = defaultdict(int)

    def add(self, word, pos, weight, source):
        cls = dicpos_class(pos)
        if cls is None or not is_ksc_hangul(word):
            self.counts["skipped (%s)" % source] += 1
            return
        key = (word, cls)
        if key not in self.entries:
            self.entries[key] = [[], weight]
            self.order.append(key)
        e = self.entries[key]
        if pos not in e[0]:
            e[0].append(pos)
        e[1] = max(e[1], weight)
        self.counts[source] += 1

    def replace(self, word, pos, weight):
        cls = dicpos_class(pos)
        key = (word, cls)
        if key not in self.entries:
            self.order.append(key)
        self.entries[key] = [[pos], weight]

    def remove(self, word, cls):
        self.entries.pop((word, cls), None)

    def has(self, word, cls):
        return (word, cls) in self.entries

    def lines(self):
        for key in self.order:
            if key in self.entries:
                poses, weight = self.entries[key]
                for pos in poses:
                    yield "%s\t%s\t%d" % (key[0], pos, weight)


# ----------------------------------------------------------------- hunspell

def flag_label(line):
    """(flag, label) of a comment line "# 57 '-어'", else None."""
    m = re.match(r"# (\d+) '(.*)'", nfc(line.strip())) if line.startswith("# ") else None
    return (int(m.group(1)), m.group(2)) if m else None


def sfx_rule(line):
    """(flag, strip, add, condition) of a numbered suffix rule line, else
    None."""
    parts = line.split() if line.startswith("SFX ") else ()
    if len(parts) < 5 or not parts[1].isdigit():
        return None
    return int(parts[1]), parts[2], parts[3], parts[4]


def read_aff(path):
    """Returns (aliases, eo_type, neun_flags, ending_flags): the flag sets of
    the AF aliases, the conjugation letter (or None) of each "-어" flag, the
    flags of the "-는" form, and every flag of a verbal ending."""
    aliases = [None]
    labels = {}
    rules = defaultdict(list)
    with open(path, encoding="utf-8") as f:
        seen_count = False
        for line in f:
            if line.startswith("AF "):
                parts = line.split()
                if not seen_count:
                    seen_count = True      # "AF <count>"
                    continue
                aliases.append(frozenset(int(x) for x in parts[1].split(",")))
            elif flag_label(line):
                flag, label = flag_label(line)
                labels[flag] = label
            elif sfx_rule(line):
                flag, strip, add, _ = sfx_rule(line)
                if labels.get(flag) == "-어":
                    rules[flag].append((nfc(strip), nfc(add)))
    eo_type = {flag: conjugation_of(rs) for flag, rs in rules.items()}
    neun = {flag for flag, label in labels.items() if label == "-는"}
    endings = {flag for flag, label in labels.items() if label.startswith("-")}
    return aliases, eo_type, neun, endings


def jamo(s):
    return unicodedata.normalize("NFD", s)


def rule_conjugation(strip, add):
    """The irregular letter one "-어" rule shows, or None."""
    s, a = jamo(strip), jamo(add)
    if s.endswith(jamo("\u11ae다")) and a.startswith("\u11af"):
        return "d"                           # ㄷ -> ㄹ
    if s.endswith(jamo("\u11b8다")) and a.startswith((jamo("워"), jamo("와"))):
        return "b"                           # ㅂ -> 워/와
    if s.endswith(jamo("\u11ba다")) and not a.startswith("\u11ba"):
        return "s"                           # ㅅ dropped
    if s.endswith(jamo("\u11c2다")):
        return "h"                           # ㅎ dropped with the vowel change
    if s.endswith(jamo("르다")) and a.startswith("\u11af"):
        return "l"                           # 르 -> ㄹ러/ㄹ라
    if s == jamo("다") and a == jamo("러"):
        return "r"                           # 르 -> 르러
    if s.endswith(jamo("\u116e다")) and a == "\u1165":
        return "u"                           # 우 -> 어
    return None


def conjugation_of(rules):
    """The irregular letter of a "-어" flag: the one all its rules show;
    None (regular) when they do not agree."""
    kinds = {rule_conjugation(strip, add) for strip, add in rules}
    return kinds.pop() if len(kinds) == 1 else None


def read_suffix_rules(path, labels):
    """The suffix rules of every flag whose comment label is one of labels:
    {flag: [(strip, add, condition), ...]} with jamo (NFD) strings and the
    condition compiled to match the end of a jamo word."""
    rules = defaultdict(list)
    label_of = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if flag_label(line):
                flag, label = flag_label(line)
                label_of[flag] = label
                continue
            rule = sfx_rule(line)
            if not rule or label_of.get(rule[0]) not in labels:
                continue
            flag, strip, add, cond = rule
            add = add.split("/")[0]
            rules[flag].append(("" if strip == "0" else strip, "" if add == "0" else add,
                                None if cond == "." else re.compile("(?:%s)$" % cond)))
    return rules


def inflected_forms(stem, flags, rules):
    """The forms (NFC) of the verb stem+다 under those of its flags that
    rules holds."""
    word = jamo(stem + "다")
    out = set()
    for flag in flags:
        for strip, add, cond in rules.get(flag, ()):
            if cond is not None and not cond.search(word):
                continue
            if strip and not word.endswith(strip):
                continue
            out.add(nfc(word[:len(word) - len(strip)] + add))
    return out


def inherit_conjugation(verbs, stats):
    """A compound verb conjugates like the verb it ends in (떠오르다 like
    오르다, 드러눕다 like 눕다), but the packages give some compounds the
    regular "-어" flag. Such a verb without an irregular letter, and
    without a homonym, takes the letter of the shortest verb of its own
    kind (verb or adjective) that it ends in, when every entry of that verb
    agrees on one letter. Returns the list with those letters set."""
    by_stem = defaultdict(list)
    for stem, irr, is_verb, flags in verbs:
        by_stem[stem].append((irr, is_verb))
    out = []
    for stem, irr, is_verb, flags in verbs:
        if irr is None and len(by_stem[stem]) == 1:
            for k in range(len(stem) - 1, 0, -1):
                tail = by_stem.get(stem[k:])
                if not tail:
                    continue
                letters = {i for i, v in tail if v == is_verb}
                if len(letters) == 1 and None not in letters:
                    irr = letters.pop()
                    stats["compound verbs given their last verb's conjugation"] += 1
                break
        out.append((stem, irr, is_verb, flags))
    return out


def read_hunspell(dic, aff, words, stats):
    aliases, eo_type, neun, endings = read_aff(aff)
    verbs = []
    with open(dic, encoding="utf-8") as f:
        next(f, None)
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            word, _, alias = line.partition("/")
            word = nfc(word)
            flags = aliases[int(alias)] if alias.isdigit() and int(alias) < len(aliases) else frozenset()
            if not flags or F_FORBIDDEN in flags or F_LETTER in flags or F_NOT_ROOT in flags:
                stats["hunspell skipped"] += 1
                continue
            eo = [fl for fl in flags if fl in eo_type]
            if eo or (flags & endings and word.endswith("다")):
                # Defective verbs (갖다, 딛다) have endings but no "-어" form.
                if word.endswith("다") and len(word) > 1:
                    irr = eo_type[eo[0]] if eo else None
                    verbs.append((word[:-1], irr, bool(flags & neun), flags))
                continue
            has_particles = any(fl >= F_PARTICLES for fl in flags if fl != F_ADVERB_ONLY)
            if not has_particles:
                if F_ADVERB_ONLY in flags:
                    words.add(word, "B", W_ADVERB, "hunspell adverbs")
                continue
            if flags & set(F_PRONOUN):
                words.add(word, "P", W_CURATED - 10, "hunspell pronouns")
            elif F_UNIT_NOUN in flags:
                words.add(word, "NU", W_CURATED - 10, "hunspell unit nouns")
            elif F_COMMON_NOUN in flags:
                weight = W_NOUN - (W_LONG_NOUN_MALUS if len(word) >= 5 else 0)
                words.add(word, "N", weight, "hunspell nouns")
            else:
                words.add(word, numeral_pos(word), W_CURATED - 10, "hunspell numerals")
    return verbs


# Sino-Korean numerals written in syllables (삼천, 오백, 칠십) are nouns to
# the analysis as well: a reading of class M alone is no index term, and
# the numeral conversion of the key list only sees terms that are.
DIGIT_SYLLABLES = "일이삼사오육칠팔구"
# Unit syllable: (the level it needs, the level it leaves). Small units
# descend inside a group of four digits, big units descend over groups.
SMALL_UNITS = {"천": (1000, 100), "백": (100, 10), "십": (10, 0)}
BIG_UNITS = {"조": (1000, 100), "억": (100, 10), "만": (10, 0)}
# Two-syllable words of numeral shape that are ordinary words first.
NOT_NUMERALS = ("일조", "이조", "사조", "육조", "구조", "이만", "오만", "팔만",
                "일천", "이천", "사천", "구천", "백사", "천사", "만사", "조사")


def is_sino_numeral(word):
    """True for a word of digit and unit syllables in numeral order, each
    unit at most once and no two digits in a row: one the analyser
    converts to digits."""
    if not word or word in NOT_NUMERALS:
        return False
    small, big, waiting = 1000, 1000, False
    for ch in word:
        if ch in SMALL_UNITS:
            if small < SMALL_UNITS[ch][0]:
                return False
            small, waiting = SMALL_UNITS[ch][1], False
        elif ch in BIG_UNITS:
            if big < BIG_UNITS[ch][0]:
                return False
            small, big, waiting = 1000, BIG_UNITS[ch][1], False
        elif ch in DIGIT_SYLLABLES:
            if waiting:
                return False
            waiting = True
        else:
            return False
    return True


def numeral_pos(word):
    return "NM" if is_sino_numeral(word) else "M"


def verb_pos(stem, irr, is_verb, flags):
    if not is_verb:
        return "JK" if F_AUX_ADJ in flags else ADJ_POS[irr]
    if F_AUX_VERB in flags and irr is None:
        return "IWK" if stem.endswith(("가", "오", "나", "지")) else "TWK"
    if irr is None and stem.endswith(INTRANSITIVE_ENDINGS):
        return "I"
    return VERB_POS[irr]


def add_verbs(verbs, words, stats):
    """Stores verb and adjective stems, except those made of a known noun and
    a verbal suffix; the noun of such a verb is weighted up."""
    for stem, irr, is_verb, flags in verbs:
        base = derived_base(stem, words)
        if base:
            key = (base, NOUN)
            words.entries[key][1] = max(words.entries[key][1], W_NOUN + W_VERBAL_NOUN_BONUS)
            stats["verbs found through their noun"] += 1
            continue
        words.add(stem, verb_pos(stem, irr, is_verb, flags), W_VERB, "hunspell verbs and adjectives")


def derived_base(stem, words):
    for sfx in DERIVING_SUFFIXES:
        if stem.endswith(sfx) and len(stem) - len(sfx) >= 2:
            base = stem[:-len(sfx)]
            if words.has(base, NOUN):
                return base
    return None


# -------------------------------------------------------------------- hanja

# Endings whose forms a Sino-Korean reading may coincide with (a place
# name 강하면 is also 강하 + 면); such a reading is left to the analysis.
FORM_LABELS = ("-어", "-어서", "-어요", "-은", "-는", "-을", "-으면", "-고", "-게", "-지", "-기")


def verb_forms(verbs, aff):
    """Returns (eo, forms): the "-어" forms of the verbs whose stem is not
    made with 하 (아파 of 아프다: 아파하다 is 아프 + 어 + 하다, not a noun
    + 하다; the 해 of a 하 verb is its own verbal noun, 난해 of 난해하다), and
    the forms under every ending of FORM_LABELS."""
    rules = read_suffix_rules(aff, FORM_LABELS)
    eo_rules = read_suffix_rules(aff, ("-어",))
    eo, forms = set(), set()
    for stem, irr, is_verb, flags in verbs:
        forms |= inflected_forms(stem, flags, rules)
        if not stem.endswith("하"):
            eo |= inflected_forms(stem, flags, eo_rules)
    return eo, forms


def read_hanja(path, verbs, words, stats, eo_forms=frozenset(), forms=frozenset()):
    """Adds from the Sino-Korean readings, at low weight: the verbal nouns of
    noun+하다 verbs and glossed readings (place names). A reading that is
    also a verb form (eo_forms for the verbal nouns, forms for the glossed
    readings) is not taken: the verb form is by far the commoner word."""
    readings, glossed = set(), set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or ":" not in line:
                continue
            parts = line.rstrip("\n").split(":")
            reading = nfc(parts[0])
            if not 2 <= len(reading) <= 8 or not is_ksc_hangul(reading):
                continue
            readings.add(reading)
            if len(parts) > 2 and parts[2].strip() and len(reading) >= 3:
                glossed.add(reading)
    for stem, irr, is_verb, flags in verbs:
        for sfx in ("하", "되", "시키"):
            base = stem[:-len(sfx)] if stem.endswith(sfx) else None
            if base and len(base) >= 2 and base in readings and not words.has(base, NOUN):
                if base in eo_forms:
                    stats["hanja verbal nouns skipped as verb forms"] += 1
                else:
                    words.add(base, "N", W_HANJA_VERBAL_NOUN, "hanja verbal nouns")
                break
    for reading in sorted(glossed):
        if reading in forms:
            stats["hanja glossed readings skipped as verb forms"] += 1
        elif not words.has(reading, NOUN):
            words.add(reading, "N", W_PLACE, "hanja glossed readings")


def drop_derived_nouns(words, stats):
    """Removes nouns made of a stored noun and a noun suffix of
    DERIVED_NOUN_SUFFIXES."""
    for word, cls in list(words.entries):
        if cls != NOUN or len(word) < 3:
            continue
        for sfx in DERIVED_NOUN_SUFFIXES:
            if word.endswith(sfx) and words.has(word[:-len(sfx)], NOUN):
                words.remove(word, NOUN)
                stats["nouns found through noun + suffix"] += 1
                break


# ------------------------------------------------------------------ curated

def read_curated(directory, words):
    corrections = None
    for name in sorted(os.listdir(directory)):
        path = os.path.join(directory, name)
        if not name.endswith(".txt"):
            continue
        if name == "corrections.txt":
            corrections = path
            continue
        for word, pos, weight in curated_lines(path):
            words.add(word, pos, weight, "curated " + name[:-4])
    if corrections:
        for word, pos, weight in curated_lines(corrections):
            if word.startswith("-"):
                words.remove(word[1:], dicpos_class(pos))
                words.counts["corrections (removed)"] += 1
            else:
                words.replace(word, pos, weight)
                words.counts["corrections (set)"] += 1


def curated_lines(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < 2:
                continue
            weight = W_CURATED
            if len(fields) > 2 and fields[2].strip().lstrip("-").isdigit():
                weight = int(fields[2])
            yield fields[0].strip(), fields[1].strip(), weight


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    out, curated = argv[1], argv[2]
    dic = argv[3] if len(argv) > 3 else HUNSPELL_DIC
    aff = argv[4] if len(argv) > 4 else HUNSPELL_AFF
    hanja = argv[5] if len(argv) > 5 else HANJA_TXT
    words = WordList()
    stats = defaultdict(int)
    verbs = []
    if os.path.exists(dic) and os.path.exists(aff):
        verbs = read_hunspell(dic, aff, words, stats)
    else:
        sys.stderr.write("import_words: %s not found; curated lists only\n" % dic)
    verbs = inherit_conjugation(verbs, stats)
    if os.path.exists(hanja):
        eo, forms = verb_forms(verbs, aff) if verbs else (set(), set())
        read_hanja(hanja, verbs, words, stats, eo, forms)
    add_verbs(verbs, words, stats)
    drop_derived_nouns(words, stats)
    read_curated(curated, words)
    with open(out, "w", encoding="utf-8") as f:
        for line in words.lines():
            f.write(line + "\n")
    for name, n in sorted(list(words.counts.items()) + list(stats.items())):
        print("  %-40s %6d" % (name, n))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
