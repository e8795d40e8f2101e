# The data the real lexicon and the spacing model are built from, and the
# check that it is there. Without it the build still succeeds but makes a
# lexicon of the curated lists alone and a spacing model with no pairs, so
# configuration stops unless the builder asks for that with
# -DTUK_SMALL_LEXICON=ON.
#
# One row per file or folder: the package that provides it, the cache
# variable that holds its path (so that a build can point elsewhere), and
# the default path. A new source is a new row.
# Where scripts/setup.sh unpacks the packages it does not install; one
# folder for every build folder of the tree, so they are fetched once.
set(TUK_UNPACKED ${CMAKE_SOURCE_DIR}/build-sources CACHE PATH
    "Folder of the data packages that scripts/setup.sh unpacks")
set(TUK_DATA_SOURCES
  # package             variable            default path
  hunspell-ko           TUK_HUNSPELL_DIC    /usr/share/hunspell/ko.dic
  hunspell-ko           TUK_HUNSPELL_AFF    /usr/share/hunspell/ko.aff
  libhangul-data        TUK_HANJA_TXT       /usr/share/libhangul/hanja/hanja.txt
  # the Korean prose of the spacing model, installed
  libreoffice-help-ko   TUK_BIGRAM_HELP     /usr/share/libreoffice/help/ko
  libreoffice-l10n-ko   TUK_BIGRAM_OFFICE_MESSAGES /usr/lib/libreoffice/program/resource/ko
  debian-faq-ko         TUK_BIGRAM_FAQ      /usr/share/doc/debian/FAQ/ko
  # and unpacked by scripts/setup.sh, without the applications they belong to
  gimp-help-ko          TUK_BIGRAM_GIMP_HELP
      ${TUK_UNPACKED}/gimp-help-ko/usr/share/gimp/2.0/help/ko
  installation-guide-amd64 TUK_BIGRAM_INSTALL_GUIDE
      ${TUK_UNPACKED}/installation-guide-amd64/usr/share/doc/installation-guide-amd64/ko
  firefox-esr-l10n-ko   TUK_BIGRAM_BROWSER_PACK
      ${TUK_UNPACKED}/firefox-esr-l10n-ko/usr/lib/firefox-esr/browser/extensions
  thunderbird-l10n-ko   TUK_BIGRAM_MAIL_PACK
      ${TUK_UNPACKED}/thunderbird-l10n-ko/usr/lib/thunderbird/extensions
  gnome-user-docs       TUK_BIGRAM_DESKTOP_HELP
      ${TUK_UNPACKED}/gnome-user-docs/usr/share/help/ko
  debian-history        TUK_BIGRAM_HISTORY
      ${TUK_UNPACKED}/debian-history/usr/share/doc/debian-history
  # the Korean TeX guides, written in the plain style (-다) that help pages lack
  texlive-lang-korean   TUK_BIGRAM_TEX_GUIDES
      ${TUK_UNPACKED}/texlive-lang-korean/usr/share/doc/texlive-doc/latex
)

option(TUK_SMALL_LEXICON
       "Build even when data packages are missing, from the curated lists and what is present"
       OFF)

# Declares the cache variables and sets TUK_MISSING_PACKAGES and
# TUK_MISSING_PATHS for the rows whose path does not exist.
function(tuk_check_data_sources)
  set(packages)
  set(paths)
  list(LENGTH TUK_DATA_SOURCES n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 3)
    math(EXPR v "${i} + 1")
    math(EXPR d "${i} + 2")
    list(GET TUK_DATA_SOURCES ${i} package)
    list(GET TUK_DATA_SOURCES ${v} var)
    list(GET TUK_DATA_SOURCES ${d} default)
    set(${var} ${default} CACHE PATH "Data of the Debian package ${package}")
    if(NOT EXISTS "${${var}}")
      list(APPEND packages ${package})
      list(APPEND paths "${${var}}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES packages)
  set(TUK_MISSING_PACKAGES ${packages} PARENT_SCOPE)
  set(TUK_MISSING_PATHS ${paths} PARENT_SCOPE)
endfunction()

tuk_check_data_sources()
if(TUK_MISSING_PACKAGES)
  list(JOIN TUK_MISSING_PACKAGES " " tuk_missing)
  list(JOIN TUK_MISSING_PATHS ", " tuk_missing_paths)
  set(tuk_sources_text
      "Data packages missing: ${tuk_missing} (not found: ${tuk_missing_paths}). "
      "Install them with: bash scripts/setup.sh")
  if(TUK_SMALL_LEXICON)
    message(WARNING ${tuk_sources_text} ". TUK_SMALL_LEXICON is on: hangul.dic holds "
                    "the curated lists and what was found; without the help pages "
                    "bigram.dic holds no pairs.")
  else()
    message(FATAL_ERROR ${tuk_sources_text} ". To build the small lexicon of the curated "
                        "lists alone, configure with -DTUK_SMALL_LEXICON=ON.")
  endif()
endif()
