# The spacing model bigram.dic, built from the Korean help pages of the
# office suite's Debian help package into xdic/, and a few-record model
# for the spacing tests into test-xdic/.
if(NOT DEFINED TUK_PYTHON3)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(TUK_PYTHON3 ${Python3_EXECUTABLE})
endif()
set(TUK_BIGRAM_TOOL ${CMAKE_SOURCE_DIR}/tools/build_bigram.py)
set(TUK_BIGRAM_HELP /usr/share/libreoffice/help/ko)
if(NOT EXISTS ${TUK_BIGRAM_HELP})
  message(WARNING "${TUK_BIGRAM_HELP} not found (package libreoffice-help-ko): "
                  "bigram.dic will hold no pairs")
endif()
file(GLOB_RECURSE TUK_BIGRAM_PAGES CONFIGURE_DEPENDS ${TUK_BIGRAM_HELP}/*.html)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/xdic/bigram.dic
                          ${CMAKE_BINARY_DIR}/spacing/heldout.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/xdic
                                             ${CMAKE_BINARY_DIR}/spacing
  COMMAND ${TUK_PYTHON3} ${TUK_BIGRAM_TOOL} ${CMAKE_BINARY_DIR}/xdic/bigram.dic
          ${TUK_BIGRAM_HELP} --heldout ${CMAKE_BINARY_DIR}/spacing/heldout.txt
  DEPENDS ${TUK_BIGRAM_TOOL} ${TUK_BIGRAM_PAGES}
  COMMENT "Building xdic/bigram.dic"
  VERBATIM)
add_custom_target(tuk_bigram ALL DEPENDS ${CMAKE_BINARY_DIR}/xdic/bigram.dic)
