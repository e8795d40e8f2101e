# The spacing model bigram.dic, built from the Korean prose of Debian
# packages into xdic/, and a few-record model for the spacing tests into
# test-xdic/. Installed packages are read where they are; the others are
# unpacked by scripts/setup.sh into build-sources/PACKAGE.
if(NOT DEFINED TUK_PYTHON3)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(TUK_PYTHON3 ${Python3_EXECUTABLE})
endif()
set(TUK_BIGRAM_TOOL ${CMAKE_SOURCE_DIR}/tools/build_bigram.py)
# The source folders (TUK_BIGRAM_HELP ... TUK_BIGRAM_TEX_GUIDES) are the
# spacing rows of tools/sources.cmake; the nouns, verbs and adjectives of
# the hunspell-ko word list add evidence of where words begin and end.
set(TUK_BIGRAM_SOURCES ${TUK_BIGRAM_HELP} ${TUK_BIGRAM_OFFICE_MESSAGES} ${TUK_BIGRAM_FAQ}
    ${TUK_BIGRAM_GIMP_HELP} ${TUK_BIGRAM_INSTALL_GUIDE} ${TUK_BIGRAM_BROWSER_PACK}
    ${TUK_BIGRAM_MAIL_PACK} ${TUK_BIGRAM_DESKTOP_HELP} ${TUK_BIGRAM_HISTORY}
    ${TUK_BIGRAM_TEX_GUIDES})
set(TUK_BIGRAM_PAGES)
foreach(src ${TUK_BIGRAM_SOURCES})
  file(GLOB_RECURSE pages CONFIGURE_DEPENDS ${src}/*.html ${src}/*.page ${src}/*.mo
       ${src}/*.xpi ${src}/*.gz ${src}/*.tex)
  list(APPEND TUK_BIGRAM_PAGES ${pages})
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/xdic/bigram.dic
                          ${CMAKE_BINARY_DIR}/spacing/heldout.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/xdic
                                             ${CMAKE_BINARY_DIR}/spacing
  COMMAND ${TUK_PYTHON3} ${TUK_BIGRAM_TOOL} ${CMAKE_BINARY_DIR}/xdic/bigram.dic
          ${TUK_BIGRAM_SOURCES} --heldout ${CMAKE_BINARY_DIR}/spacing/heldout.txt
          --nouns ${TUK_HUNSPELL_DIC} --nouns-aff ${TUK_HUNSPELL_AFF}
  DEPENDS ${TUK_BIGRAM_TOOL} ${CMAKE_SOURCE_DIR}/tools/import_words.py ${TUK_BIGRAM_PAGES}
          ${TUK_HUNSPELL_DIC} ${TUK_HUNSPELL_AFF}
  COMMENT "Building xdic/bigram.dic"
  VERBATIM)
add_custom_target(tuk_bigram ALL DEPENDS ${CMAKE_BINARY_DIR}/xdic/bigram.dic)

# The spacing measurement on the held-out prose, with the real lexicon;
# built on request: cmake --build . --target tuk_measure_spacing, then
# tuk_measure_spacing xdic/ spacing/heldout.txt
if(TARGET tuk_dictab)
  add_executable(tuk_measure_spacing EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/measure_spacing.cpp)
  target_link_libraries(tuk_measure_spacing PRIVATE
                        -Wl,--start-group ${TUK_LIBS} tuk_dictab -Wl,--end-group)
  add_dependencies(tuk_measure_spacing tuk_bigram)
endif()

# The rules' readings of words, one candidate a line, for the tool that
# chooses pre-analysed words (tools/choose_preanalysed.py); built on
# request: cmake --build . --target tuk_list_readings
if(TARGET tuk_dictab)
  add_executable(tuk_list_readings EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/list_readings.cpp)
  target_link_libraries(tuk_list_readings PRIVATE
                        -Wl,--start-group ${TUK_LIBS} tuk_dictab -Wl,--end-group)
endif()

# The test dictionary directory gets the trained model and the shipped
# correction list, so that the index open with spacing finds both.
set(TUK_BIGRAM_FIXTURE_DIR ${CMAKE_BINARY_DIR}/test-xdic)
add_custom_command(OUTPUT ${TUK_BIGRAM_FIXTURE_DIR}/bigram.dic ${TUK_BIGRAM_FIXTURE_DIR}/tuk-asp.dic
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TUK_BIGRAM_FIXTURE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/xdic/bigram.dic
          ${TUK_BIGRAM_FIXTURE_DIR}/bigram.dic
  COMMAND ${TUK_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/to_cp949.py
          ${CMAKE_SOURCE_DIR}/data/xdic/tuk-asp.dic ${TUK_BIGRAM_FIXTURE_DIR}/tuk-asp.dic
  DEPENDS ${CMAKE_BINARY_DIR}/xdic/bigram.dic ${CMAKE_SOURCE_DIR}/data/xdic/tuk-asp.dic
  COMMENT "Copying the spacing data into test-xdic"
  VERBATIM)
add_custom_target(tuk_bigram_fixture ALL
  DEPENDS ${TUK_BIGRAM_FIXTURE_DIR}/bigram.dic ${TUK_BIGRAM_FIXTURE_DIR}/tuk-asp.dic)
# The copy reads the model: without the order, a parallel build would run
# the model's rule in both targets at once.
add_dependencies(tuk_bigram_fixture tuk_bigram)
