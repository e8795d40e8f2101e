# Configures the project with every data path pointed into an empty folder:
# the configuration must fail and name each missing package and the setup
# command; with TUK_SMALL_LEXICON on it must succeed.
#
#   cmake -DSOURCE=dir -DWORK=dir -DVARS=a|b -DPACKAGES=p|q
#         -DGENERATOR=g -DCXX=c++ -DCC=cc -P configure_without_sources.cmake
string(REPLACE "|" ";" vars "${VARS}")
string(REPLACE "|" ";" packages "${PACKAGES}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/empty)
set(args)
foreach(v ${vars})
  list(APPEND args "-D${v}=${WORK}/empty/${v}")
endforeach()
list(APPEND args -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_C_COMPILER=${CC})

function(configure build extra out_rc out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/${build} ${args} ${extra}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

configure(plain "" rc text)
if(rc EQUAL 0)
  message(FATAL_ERROR "configure without the data packages succeeded:\n${text}")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${text}")
foreach(want ${packages} "bash scripts/setup.sh" "-DTUK_SMALL_LEXICON=ON")
  string(FIND "${flat}" "${want}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the message does not name '${want}':\n${text}")
  endif()
endforeach()

configure(small "-DTUK_SMALL_LEXICON=ON" rc text)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configure with TUK_SMALL_LEXICON=ON failed:\n${text}")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${text}")
string(FIND "${flat}" "Data packages missing" at)
if(at LESS 0)
  message(FATAL_ERROR "TUK_SMALL_LEXICON=ON gave no warning:\n${text}")
endif()
file(REMOVE_RECURSE ${WORK})
