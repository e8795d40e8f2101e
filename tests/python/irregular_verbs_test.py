# -*- coding: utf-8 -*-
"""Irregular verbs and adjectives through the real module and the real
lexicon: each text with the terms it must give and the terms it must not
give, with the index defaults and with V. Run from the build folder (it
holds _tuk.so and xdic/)."""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from term_table import table_failures  # noqa: E402

# (text, terms with V as (tag, term), words that must give no term under
#  any tag, with V or with the defaults: the defaults give no verb terms)
ROWS = [
    # ㅂ: 굽다 "bake" beside the regular 굽다 "bend", and the guards
    # (먹 after a verb + 어 is read as the auxiliary, as in 잡아 먹었다)
    (u'고기를 구워 먹었다', [('V', u'굽'), ('N', u'고기')], [u'구워']),
    (u'구운 고기', [('V', u'굽'), ('N', u'고기')], [u'구운']),
    (u'빵을 구웠다', [('V', u'굽')], [u'구웠', u'구우']),
    (u'허리가 굽어서', [('V', u'굽'), ('N', u'허리')], [u'굽어']),
    (u'굽은 허리', [('V', u'굽'), ('N', u'허리')], [u'굽은']),
    (u'허리를 굽혀', [('V', u'굽히'), ('N', u'허리')], [u'굽혀']),
    (u'추워요', [('V', u'춥')], [u'추워']),
    (u'가까워서', [('V', u'가깝')], [u'가까워']),
    (u'뜨거워서', [('V', u'뜨겁')], [u'뜨거워']),
    (u'자리에 드러누워', [('V', u'드러눕')], [u'드러누워']),
    # ㄷ: 묻다 "ask" beside 묻다 "bury", 걷다 "walk" beside 걷다 "roll up"
    # (물어 and 걸어 are also 물다 and 걸다: forms of 묻 and 걷 alone here)
    (u'선생님께 물으면', [('V', u'묻')], [u'물으']),
    (u'땅에 묻어 두었다', [('V', u'묻')], [u'묻어']),
    (u'천천히 걸으면', [('V', u'걷')], [u'걸으']),
    (u'소매를 걷고', [('V', u'걷')], []),
    (u'말씀을 새겨들어', [('V', u'새겨듣')], [u'새겨들어']),
    # 르 and 러: 이르다 both; a compound of 오르다; the regular 들르다
    (u'정상에 이르러', [('V', u'이르')], [u'이르러']),
    (u'동생에게 일러 주었다', [('V', u'이르')], [u'일러']),
    (u'생각이 떠올라', [('V', u'떠오르'), ('N', u'생각')], [u'떠올라']),
    (u'해가 떠올랐다', [('V', u'떠오르')], [u'떠올랐']),
    (u'편의점에 들렀다', [('V', u'들르'), ('N', u'편의점')], [u'들러']),
    # ㅡ dropped in a compound of a ㅡ verb
    (u'본떠 만들었다', [('V', u'본뜨'), ('V', u'만들')], [u'본떠']),
    (u'새싹이 싹텄다', [('V', u'싹트')], [u'싹터']),
    # ㅎ: the 여 stems, and the ㅔ, ㅖ and ㅐ forms
    (u'뿌연 하늘', [('V', u'뿌옇'), ('N', u'하늘')], [u'뿌연']),
    (u'하늘이 뿌예', [('V', u'뿌옇')], [u'뿌예']),
    (u'얼굴이 허예서', [('V', u'허옇')], [u'허예']),
    (u'잎이 누레', [('V', u'누렇')], [u'누레']),
    (u'얼굴이 뻘게서', [('V', u'뻘겋')], [u'뻘게']),
    (u'눈이 동그래', [('V', u'동그랗')], [u'동그래']),
    (u'하늘이 파래', [('V', u'파랗')], []),
    (u'얼굴이 하얘', [('V', u'하얗')], [u'하얘']),
    # verb forms are no nouns: 아파 (아프다), 강하면 (강하다)
    (u'배가 아파요', [('V', u'아프')], [u'아파']),
    (u'머리가 아파서', [('V', u'아프'), ('N', u'머리')], [u'아파']),
    (u'바람이 강하면', [('N', u'바람')], [u'강하면']),
]


def table_rows():
    """Each row with V, and with the defaults, which give its nouns alone
    and none of its verbs."""
    for text, want, lacks in ROWS:
        yield (text, 'V', want, lacks)
        yield (text, '', [w for w in want if w[0] != 'V'],
               lacks + [w for w in want if w[0] == 'V'])


class IrregularVerbs(unittest.TestCase):
    def test_table(self):
        failures = table_failures(table_rows())
        self.assertFalse(failures, u'\n'.join(failures).encode('utf-8'))


if __name__ == '__main__':
    unittest.main()
